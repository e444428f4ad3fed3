/*
 * Registers the credits window on top of MenuWindow's description and holds the shared instance
 * from awake until the component is destroyed.
 */
#include "game/interface/CreditsWindowController.h"

engine::StaticInstance<CreditsWindowController> CreditsWindowController::instance;

void CreditsWindowController::describe(engine::TypeBuilder<CreditsWindowController>& type)
{
    type.base<MenuWindow>("MenuWindow");
}

void CreditsWindowController::awake()
{
    instance.claim(*this);
}

void CreditsWindowController::onDestroy()
{
    instance.release(*this);
}
