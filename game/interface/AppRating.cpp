#include "game/interface/AppRating.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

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

void AppRating::RateAndReview()
{
    calls.push_back("RateAndReview");
}

ENGINE_COMPONENT(AppRating)
