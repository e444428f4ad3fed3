#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/shared/PuzleTypes.h"
#include "game/world/player/InteractableItem.h"
#include "game/world/player/InteractableItemTypes.h"

namespace engine {
class Collider;
class NavCut;
class Object;
} // namespace engine

// Everything in a level that opens and closes: doors, drawers, lockers,
// shutters. It keeps a state, moves between its opened and closed pose with
// a tween, plays its sounds and tells the enemy about the noise. The player
// uses it through Interact, the enemy through VuzInteraction; level
// controllers write `state` directly (locking and unlocking). The kinds give
// the pose and the movement.
class ContainerBehaviour : public InteractableItem {
public:
    // Stored in authored scenes as these numbers.
    enum class ContainerState {
        OPENED = 0,
        CLOSED = 1,
        CLOSED_WITH_KEY = 2,
        CLOSED_BLOCKED = 3,
        CLOSING = 4,
        OPENING = 5,
    };

    static void describe(engine::TypeBuilder<ContainerBehaviour>& type);

    // What the interaction button shows
    std::string localizedName() const override;
    std::string localizedInteractionName() const override;

    // Uses: `vuz` is true when the enemy acts, false for the player or the game
    void Interact() override;
    void VuzInteraction() override;
    void Initialize() override;
    // The decision by state: open, close, unlock with the carried key, refuse.
    void ProcessInteraction(bool vuz);

    // The pose and navigation cut for the starting state, before `state` is set.
    virtual void SetStartConfiguration() {}
    // The movement's end: OPENING becomes OPENED, CLOSING becomes CLOSED.
    virtual void OnFinishAction();
    // Open and Close run their three phases without looking at the state.
    virtual void Open(bool vuz);
    virtual void OnStartOpen(bool vuz);
    virtual void OnAnimateOpen() {}
    virtual void OnEndOpen();
    virtual void Close(bool vuz);
    virtual void OnAnimateClose() {}
    virtual void OnStartClose(bool vuz);
    virtual void OnEndClose();

    InteractableItemName interactableItemName = InteractableItemName::NONE;
    ContainerState state = ContainerState::CLOSED;
    ContainerState startingState = ContainerState::CLOSED;
    float openTime = 0.5f;
    float closeTime = 0.5f;
    engine::Ref<engine::Collider> mCollider;
    bool useDefaultCurve = true;
    engine::AnimationCurve customOpenCurve;
    engine::AnimationCurve customCloseCurve;
    engine::Ease openDefaultCurve = engine::kDefaultEase;
    engine::Ease closeDefaultCurve = engine::kDefaultEase;
    std::string openSoundClip;
    std::string closeSoundClip;
    bool closeSoundOnFinish = false;
    std::string tryOpenSoundClip;
    std::string nameKey;
    std::string interactionKey;
    PuzleItemName containerKey = PuzleItemName::NONE;
    engine::Ref<engine::Object> keyUsedGraphic;
    std::string lockedMessageKey;
    bool disableInteractionAfterUse = false;
    float noiseDistance = 2.5f;

protected:
    // For the kinds' movements: eases `tween` as authored for the opening or
    // the closing, and (when `finishes`) makes its completion call
    // OnFinishAction, unless this container is gone by then.
    void easeOpening(engine::Tween& tween, bool finishes);
    void easeClosing(engine::Tween& tween, bool finishes);
    // Switches a navigation cut; a container without one has nothing to switch.
    static void switchCut(const engine::Ref<engine::NavCut>& cut, bool on);
    // A cut on a moving part follows it: the mesh reads a cut's pose only
    // when the cut changes, so at the end of a movement a cut that is on is
    // announced again where its part now stands.
    static void refreshCut(const engine::Ref<engine::NavCut>& cut);
    // The navigation cut to switch: the one on this container's own object
    // when `preferOwn` or when none is authored, else the authored one; warns
    // when there is none at all.
    engine::Ref<engine::NavCut> findCut(const engine::Ref<engine::NavCut>& authored, bool preferOwn) const;

private:
    void UseKeyOrRefuse();
    void TryLocked() const;
    void playSound(const std::string& clip) const;
    void reportNoise(bool vuz) const;
    void stopMovement() const;
    void finishWhenDone(engine::Tween& tween);
};

using ContainerState = ContainerBehaviour::ContainerState;

template <>
struct engine::EnumNames<ContainerBehaviour::ContainerState> {
    static constexpr engine::EnumName<ContainerBehaviour::ContainerState> names[]{
        {ContainerBehaviour::ContainerState::OPENED, "OPENED"},
        {ContainerBehaviour::ContainerState::CLOSED, "CLOSED"},
        {ContainerBehaviour::ContainerState::CLOSED_WITH_KEY, "CLOSED_WITH_KEY"},
        {ContainerBehaviour::ContainerState::CLOSED_BLOCKED, "CLOSED_BLOCKED"},
        {ContainerBehaviour::ContainerState::CLOSING, "CLOSING"},
        {ContainerBehaviour::ContainerState::OPENING, "OPENING"},
    };
};
