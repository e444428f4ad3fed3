/*
 * Publishes the language window through a static instance, claimed in awake and released in
 * onDestroy, so check boxes can read its colours without holding a reference.
 */
#include "game/interface/LanguageWindowController.h"

engine::StaticInstance<LanguageWindowController> LanguageWindowController::instance;

void LanguageWindowController::describe(engine::TypeBuilder<LanguageWindowController>& type)
{
    type.base<MenuWindow>("MenuWindow")
        .field("selectedColor", &LanguageWindowController::selectedColor)
        .field("unselectedColor", &LanguageWindowController::unselectedColor);
}

void LanguageWindowController::awake()
{
    instance.claim(*this);
}

void LanguageWindowController::onDestroy()
{
    instance.release(*this);
}
