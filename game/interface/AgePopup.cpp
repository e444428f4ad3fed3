#include "game/interface/AgePopup.h"

engine::StaticInstance<AgePopup> AgePopup::instance;

void AgePopup::describe(engine::TypeBuilder<AgePopup>&) {}

void AgePopup::awake()
{
    instance.claim(*this);
}

void AgePopup::onDestroy()
{
    instance.release(*this);
}

engine::Task<void> AgePopup::Show()
{
    calls.push_back("Show");
    co_return;
}

ENGINE_COMPONENT(AgePopup)
