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

// Recorded with the enumerators' numbers, as scenes store them.
void HintsWindowController::OnTakePuzleItem(PuzleItemName item)
{
    calls.push_back("OnTakePuzleItem " + std::to_string(static_cast<int>(item)));
}

void HintsWindowController::OnDropItem(PuzleItemName item)
{
    calls.push_back("OnDropItem " + std::to_string(static_cast<int>(item)));
}

void HintsWindowController::OnEnterPuzleZone(PuzleName puzle)
{
    calls.push_back("OnEnterPuzleZone " + std::to_string(static_cast<int>(puzle)));
}

void HintsWindowController::OnLeavePuzleZone(PuzleName puzle)
{
    calls.push_back("OnLeavePuzleZone " + std::to_string(static_cast<int>(puzle)));
}

void HintsWindowController::OnCompletePuzle(PuzleName puzle)
{
    calls.push_back("OnCompletePuzle " + std::to_string(static_cast<int>(puzle)));
}

void HintsWindowController::OnDisableRadar()
{
    usingRadarItem = PuzleItemName::NONE;
    calls.push_back("OnDisableRadar");
}

ENGINE_COMPONENT(HintsWindowController)
