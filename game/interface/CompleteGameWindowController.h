#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Object;
}

// The window shown when the game is completed, with its rate, back and
// first-chapter buttons. Closing it leaves the completed run for the menu
// (CompletedGameLeft: the game clears its completed flag and fades out).
class CompleteGameWindowController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CompleteGameWindowController>& type);
    static engine::StaticInstance<CompleteGameWindowController> instance;

    void awake() override;
    void onDestroy() override;

    void ShowWindow();
    void CloseWindow();
    bool isShown() const;

    engine::Ref<engine::Object> window;
    engine::Ref<engine::Object> rateButton;
    engine::Ref<engine::Object> backButton;
    engine::Ref<engine::Object> mk1Button;
};
