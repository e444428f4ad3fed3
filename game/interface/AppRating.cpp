#include "game/interface/AppRating.h"

engine::StaticInstance<AppRating> AppRating::instance;

void AppRating::describe(engine::TypeBuilder<AppRating>&) {}

void AppRating::awake()
{
    instance.claim(*this);
}

void AppRating::onDestroy()
{
    instance.release(*this);
}

void AppRating::RateAndReview() {}
