#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/FieldReader.h"
#include "engine/core/Math.h"
#include "game/shared/AnimationActionPort.h"
#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemTypes.h"

template <>
struct engine::FieldCodec<AnimationActionData> {
    static void assign(AnimationActionData& target, const Json& value, FieldReader& reader);
};

// A scripted move of the player between two points (climbing through a
// window, jumping out of it), played by the level controller in the
// direction that starts nearer the player. Unavailable while it plays.
class UseAnimationAction : public InteractableItem, public AnimationActionPort {
public:
    static void describe(engine::TypeBuilder<UseAnimationAction>& type);

    std::string localizedName() const override;
    std::string localizedInteractionName() const override;
    std::string localizedTryInteractionName() const override;

    void Interact() override;
    void Initialize() override;

    // The direction to play: forward when the player is strictly nearer its
    // start than the reverse one's.
    const AnimationActionData& GetCurrentAnimation() const;
    // The first level's controller makes it usable.
    void OnMakeItAvailable() override;
    ActionAnimationName actionAnimationNameNow() const override { return actionAnimationName; }
    void OnStartAnimation() override;
    void OnEndAnimation() override;

    InteractableItemName interactableItemName = InteractableItemName::NONE;
    std::string nameKey;
    std::string interactionKey;
    std::string tryInteractionKey;
    ActionAnimationName actionAnimationName = ActionAnimationName::WINDOW_MANTAS_TRANSITION;
    AnimationActionData forwardAnimation;
    AnimationActionData reverseAnimation;
    engine::Vector3 cameraPositionTemp{0.0f};
    engine::Vector3 cameraEulerTemp{0.0f};
};
