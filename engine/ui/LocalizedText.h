#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/core/Component.h"

namespace engine {

class Localization;

// Shows the translation of its key in the Text on its object: when it is
// enabled, when the key changes and whenever the language changes while it
// is enabled. Without a key it leaves the text as it is.
class LocalizedText : public Component {
public:
    static void describe(TypeBuilder<LocalizedText>& type);

    void onEnable() override;
    void onDisable() override;

    const std::string& key() const { return key_; }
    void setKey(std::string key);

private:
    void refresh();

    std::string key_;
    // The run's service, which outlives every component.
    Localization* localization_ = nullptr;
    Subscription subscription_;
};

} // namespace engine
