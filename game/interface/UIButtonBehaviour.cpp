/*
 * Joins a button's click and press events to the router. The fields are read when the event fires,
 * not when it is wired, and the router is looked up each time, so none has to exist yet when the
 * component starts.
 */
#include "game/interface/UIButtonBehaviour.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/interface/UIEventsManager.h"

void UIButtonBehaviour::describe(engine::TypeBuilder<UIButtonBehaviour>& type)
{
    type.field("eventName", &UIButtonBehaviour::eventName)
        .field("itemRef", &UIButtonBehaviour::itemRef)
        .field("soundName", &UIButtonBehaviour::soundName)
        .method("OnClickUIButton", &UIButtonBehaviour::OnClickUIButton)
        .method("OnPointerDown", &UIButtonBehaviour::OnPointerDown);
}

void UIButtonBehaviour::start()
{
    btn = getComponent<engine::Button>();
    if (!btn) {
        engine::Log::warning("El botón " + eventName + " no tiene Button", logName());
        return;
    }
    const engine::Ref<UIButtonBehaviour> self{*this};
    // Clearing first leaves the router call as the sole runtime click listener at this point; the
    // press listener joins those already there. Both test the captured Ref when they run, so an
    // event after the component has gone does nothing.
    btn->onClick.removeAllRuntimeListeners();
    btn->onClick.addListener([self] {
        if (self) {
            self->OnClickUIButton();
        }
    });
    btn->onPointerDown.addListener([self] {
        if (self) {
            self->OnPointerDown();
        }
    });
}

void UIButtonBehaviour::OnClickUIButton()
{
    if (UIEventsManager* router = UIEventsManager::instance.get()) {
        router->OnClickedUI(eventName, itemRef, soundName);
    } else {
        engine::Log::warning("no button router for the key " + eventName, logName());
    }
}

void UIButtonBehaviour::OnPointerDown()
{
    if (UIEventsManager* router = UIEventsManager::instance.get()) {
        router->OnPressedUI(eventName, itemRef, soundName);
    }
}
