#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

// The message line. Until the interface is built it only records what it was
// asked, in order.
class MessagesManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MessagesManager>& type);
    static engine::StaticInstance<MessagesManager> instance;

    void awake() override;
    void onDestroy() override;

    void ShowLocalizedMessage(const std::string& txt, float duration);
    void HideMessage();
    void ForceHideMessage();

    std::vector<std::string> calls;
};
