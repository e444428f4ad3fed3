#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputState.h"
#include "game/foundation/bevents/application/IBEventProvider.h"

// A developer's test bench for B-events in a scene: each key pressed in a
// frame drives one event, tested in this order:
//   A  achieves "TestAchieveEvent" (every press notifies)
//   S  fails "TestAchieveEvent" (every press notifies)
//   D  achieves the text event "TestAchieveStringEvent" with
//      "Test de Achieve de BTypedEvent" (every press notifies)
//   F  achieves "TestAchieveEventOnce" once only
class SceneAchieveEvents final : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SceneAchieveEvents>& type);

    // Reads the player's input of each frame (an input script's key-down
    // lines drive it headless).
    void update() override;
    // One frame's input.
    void OnInput(const engine::InputState& frame);

    std::shared_ptr<IBEventProvider> BEventsProvider;
};
