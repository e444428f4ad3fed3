#include "game/interface/HintsWindowController.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

engine::StaticInstance<HintsWindowController> HintsWindowController::instance;

void HintsWindowController::describe(engine::TypeBuilder<HintsWindowController>&) {}

void HintsWindowController::awake()
{
    instance.claim(*this);
}

void HintsWindowController::onDestroy()
{
    instance.release(*this);
}

void HintsWindowController::ResetData()
{
    calls.push_back("ResetData");
}

ENGINE_COMPONENT(HintsWindowController)
