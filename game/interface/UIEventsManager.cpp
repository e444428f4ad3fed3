#include "game/interface/UIEventsManager.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/Button.h"

engine::StaticInstance<UIEventsManager> UIEventsManager::instance;

void UIEventsManager::describe(engine::TypeBuilder<UIEventsManager>&) {}

void UIEventsManager::awake()
{
    instance.claim(*this);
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
