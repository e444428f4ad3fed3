#include "game/interface/HintsWindowController.h"

engine::StaticInstance<HintsWindowController> HintsWindowController::instance;

void HintsWindowController::describe(engine::TypeBuilder<HintsWindowController>& type)
{
    type.injectOptional(&HintsWindowController::view);
}

void HintsWindowController::awake()
{
    if (!view) {
        view = std::make_shared<HintsWindowView>();
    }
    instance.claim(*this);
}

void HintsWindowController::onDestroy()
{
    instance.release(*this);
}

void HintsWindowController::ResetData()
{
    view->ResetData();
}

void HintsWindowController::OnTakePuzleItem(PuzleItemName item)
{
    view->OnTakePuzleItem(item);
}

void HintsWindowController::OnDropItem(PuzleItemName item)
{
    view->OnDropItem(item);
}

void HintsWindowController::OnEnterPuzleZone(PuzleName puzle)
{
    view->OnEnterPuzleZone(puzle);
}

void HintsWindowController::OnLeavePuzleZone(PuzleName puzle)
{
    view->OnLeavePuzleZone(puzle);
}

void HintsWindowController::OnCompletePuzle(PuzleName puzle)
{
    view->OnCompletePuzle(puzle);
}

void HintsWindowController::OnDisableRadar()
{
    usingRadarItem = PuzleItemName::NONE;
    view->OnDisableRadar();
}
