/*
 * Opens and closes a window by switching its root object on or off; without an assigned root both
 * calls do nothing.
 */
#include "game/interface/MenuWindow.h"

#include "engine/core/Object.h"

void MenuWindow::describe(engine::TypeBuilder<MenuWindow>& type)
{
    type.field("window", &MenuWindow::window)
        .method("ShowWindow", &MenuWindow::ShowWindow)
        .method("CloseWindow", &MenuWindow::CloseWindow);
}

void MenuWindow::ShowWindow()
{
    if (window) {
        window->setActive(true);
    }
}

void MenuWindow::CloseWindow()
{
    if (window) {
        window->setActive(false);
    }
}
