/*
 * Pushes a key's translation into the Text beside it; enabling, a key change and a language change
 * all end in refresh(), which looks the Text up anew each time.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::describe(TypeBuilder<LocalizedText>& type)
{
    type.field("key", &LocalizedText::key_);
}

void LocalizedText::onEnable()
{
    localization_ = &Runtime::current()->service<Localization>();
    subscription_ =
        localization_->languageChanged.subscribe([this](const std::string&) { refresh(); }, lifetime());
    // The event reports only later changes, so the current language is applied here.
    refresh();
}

void LocalizedText::onDisable()
{
    if (localization_) {
        localization_->languageChanged.unsubscribe(subscription_);
    }
    subscription_ = {};
}

void LocalizedText::setKey(std::string key)
{
    key_ = std::move(key);
    // While disabled only the key is stored; the next onEnable() shows it.
    if (isActiveAndEnabled()) {
        refresh();
    }
}

void LocalizedText::refresh()
{
    // The service pointer is null until the first onEnable().
    if (key_.empty() || !localization_) {
        return;
    }
    Ref<Text> text = getComponent<Text>();
    if (!text) {
        Log::warning("no Text to show '" + key_ + "' in", logName());
        return;
    }
    text->setText(localization_->translate(key_));
}

} // namespace engine
