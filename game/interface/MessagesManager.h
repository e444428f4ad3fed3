#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/MessagesView.h"

// The message line: it tells its view (injected; one that shows nothing when
// none is bound) each message to show or hide.
class MessagesManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MessagesManager>& type);
    static engine::StaticInstance<MessagesManager> instance;

    void awake() override;
    void onDestroy() override;

    void ShowLocalizedMessage(const std::string& txt, float duration);
    void HideMessage();
    void ForceHideMessage();

    std::shared_ptr<MessagesView> view;
};
