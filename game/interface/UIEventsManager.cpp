/*
 * Turns button keys into method calls on components found by type name. A tapped key from the
 * input state goes to update, then OnClickButton, which fires the click event of the object with
 * that name; a UIButtonBehaviour wired to that event comes back through OnClickedUI. There the
 * lower-cased key picks a route, and each of its calls finds its target in the loaded scenes and
 * invokes the method by name. Nothing is cached between clicks, so targets may come and go with
 * their scenes.
 */
#include "game/interface/UIEventsManager.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/Button.h"
#include "game/interface/ButtonRoutes.h"

namespace {

constexpr const char* kInteractKey = "interact_clickbutton";

std::string lowerCased(std::string text)
{
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Matches on the bases too, so a route can name a base type and reach whichever derived component
// is loaded.
bool isOfType(const engine::Component& component, const std::string& typeName)
{
    const engine::ComponentType& type = component.type();
    return type.name == typeName ||
           std::find(type.bases.begin(), type.bases.end(), typeName) != type.bases.end();
}

// The component of that type (or derived from it) in the loaded scenes.
engine::Ref<engine::Component> findTarget(const engine::World& world, const std::string& typeName)
{
    // With several matches the first one in the world's order is taken.
    for (const engine::Ref<engine::Component>& component : world.findObjectsOfType<engine::Component>()) {
        if (isOfType(*component, typeName)) {
            return component;
        }
    }
    return {};
}

} // namespace

engine::StaticInstance<UIEventsManager> UIEventsManager::instance;

void UIEventsManager::describe(engine::TypeBuilder<UIEventsManager>&) {}

void UIEventsManager::awake()
{
    instance.claim(*this);
    // Only a router on a root object asks to be kept; under a parent it lives and goes with that
    // parent.
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
}

void UIEventsManager::onDestroy()
{
    instance.release(*this);
}

void UIEventsManager::update()
{
    // One router works the taps, however many scenes brought one.
    if (instance.get() != this) {
        return;
    }
    // A copy: a click may load a scene or change the input it came from.
    const std::vector<std::string> taps =
        engine::Runtime::current()->service<engine::PlayerInput>().state().taps;
    for (const std::string& key : taps) {
        OnClickButton(key);
    }
}

bool UIEventsManager::OnClickButton(const std::string& key)
{
    // The object is looked up by the key exactly as given; lower-casing applies only to routes.
    engine::Ref<engine::Object> holder = world().findObject(key);
    engine::Ref<engine::Button> button =
        holder ? holder->getComponent<engine::Button>() : engine::Ref<engine::Button>{};
    if (!button || !button->isInteractable()) {
        engine::Log::warning("no button can be worked for the key " + key, object().name());
        return false;
    }
    button->onClick.invoke();
    return true;
}

void UIEventsManager::OnClickedUI(const std::string& key, const engine::Ref<engine::Object>& item,
                                  const std::string& soundName)
{
    // The sound comes before the key is checked, so a button with an empty or unrouted key is
    // still heard.
    if (!soundName.empty()) {
        engine::Runtime::current()->service<engine::AudioManager>().play(soundName, 1.0f);
    }
    if (key.empty()) {
        engine::Log::warning("No se ha especificado un key", logName());
        return;
    }
    const ButtonRoute* route = findButtonRoute(lowerCased(key));
    if (!route) {
        return;
    }
    for (const ButtonCall& each : route->calls) {
        // In FirstPresentTarget mode the calls are alternatives: if the first target is absent and
        // the second is found, the second is called and any third is skipped. In any other mode
        // every call is tried.
        const bool made = call(each, item, key);
        if (made && route->mode == ButtonRoute::Mode::FirstPresentTarget) {
            return;
        }
    }
}

void UIEventsManager::OnPressedUI(const std::string& key, const engine::Ref<engine::Object>& item,
                                  const std::string& /*soundName*/)
{
    if (lowerCased(key) == kInteractKey) {
        call(ButtonCall{"GamePlayController", "OnPressInteract"}, item, key);
    }
}

// True means the method was found and invoked; it says nothing about what the method did.
bool UIEventsManager::call(const ButtonCall& call, const engine::Ref<engine::Object>& item,
                           const std::string& key)
{
    const engine::Ref<engine::Component> target = findTarget(world(), call.targetType);
    if (!target) {
        engine::Log::warning(
            "the key " + key + " finds no " + call.targetType + " to call " + call.method + " on", logName());
        return false;
    }
    const engine::MethodEntry* method = target->type().findMethod(call.method);
    if (!method) {
        engine::Log::warning("the key " + key + " finds no method " + call.method + " on " + call.targetType,
                             logName());
        return false;
    }
    // Stays default-constructed when the call asks for neither the button's item nor a fixed
    // value.
    engine::MethodArgument argument;
    if (call.argument == ButtonCall::Argument::ButtonItem) {
        argument = item;
    } else if (call.argument == ButtonCall::Argument::Fixed) {
        argument = call.fixed;
    }
    target->invokeMethodGuarded(call.method, argument);
    return true;
}
