/*
 * Runs the state machine shared by the things that open and close. A use by the player or the
 * enemy goes through ProcessInteraction, which opens, closes, unlocks or refuses by the current
 * state. Open and Close play the sound, report the noise, stop the old movement, let the kind
 * start its tween and then mark the container as moving. The tween's completion calls
 * OnFinishAction, which settles the state; until then further uses are ignored. A kind therefore
 * has to see to it that OnFinishAction is called once its movement ends.
 */
#include "game/world/doors/ContainerBehaviour.h"

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavCut.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GamePlayController.h"
#include "game/interface/MessagesManager.h"
#include "game/shared/GameplayEvents.h"
#include "game/world/player/ItemRecordBinding.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PuzleItemBehaviour.h"

namespace {

constexpr float kLockedMessageSeconds = 10.0f;

} // namespace

void ContainerBehaviour::describe(engine::TypeBuilder<ContainerBehaviour>& type)
{
    type.base<InteractableItem>("InteractableItem")
        .field("interactableItemName", &ContainerBehaviour::interactableItemName)
        .field("state", &ContainerBehaviour::state)
        .field("startingState", &ContainerBehaviour::startingState)
        .field("openTime", &ContainerBehaviour::openTime)
        .field("closeTime", &ContainerBehaviour::closeTime)
        .field("mCollider", &ContainerBehaviour::mCollider)
        .field("useDefaultCurve", &ContainerBehaviour::useDefaultCurve)
        .field("customOpenCurve", &ContainerBehaviour::customOpenCurve)
        .field("customCloseCurve", &ContainerBehaviour::customCloseCurve)
        .field("openDefaultCurve", &ContainerBehaviour::openDefaultCurve)
        .field("closeDefaultCurve", &ContainerBehaviour::closeDefaultCurve)
        .field("openSoundClip", &ContainerBehaviour::openSoundClip)
        .field("closeSoundClip", &ContainerBehaviour::closeSoundClip)
        .field("closeSoundOnFinish", &ContainerBehaviour::closeSoundOnFinish)
        .field("tryOpenSoundClip", &ContainerBehaviour::tryOpenSoundClip)
        .field("nameKey", &ContainerBehaviour::nameKey)
        .field("interactionKey", &ContainerBehaviour::interactionKey)
        .field("containerKey", &ContainerBehaviour::containerKey)
        .field("keyUsedGraphic", &ContainerBehaviour::keyUsedGraphic)
        .field("lockedMessageKey", &ContainerBehaviour::lockedMessageKey)
        .field("disableInteractionAfterUse", &ContainerBehaviour::disableInteractionAfterUse)
        .field("noiseDistance", &ContainerBehaviour::noiseDistance)
        .method("OnFinishAction", &ContainerBehaviour::OnFinishAction)
        .method("Open", &ContainerBehaviour::Open)
        .method("Close", &ContainerBehaviour::Close);
}

std::string ContainerBehaviour::localizedName() const
{
    return translated(nameKey);
}

std::string ContainerBehaviour::localizedInteractionName() const
{
    return translated(interactionKey);
}

void ContainerBehaviour::Interact()
{
    InteractableItem::Interact();
    ProcessInteraction(false);
}

void ContainerBehaviour::VuzInteraction()
{
    InteractableItem::VuzInteraction();
    ProcessInteraction(true);
}

void ContainerBehaviour::Initialize()
{
    // mTrans being set is taken as the sign that the base part has already run, so a kind may call
    // the base Initialize earlier itself.
    if (!mTrans) {
        InteractableItem::Initialize();
    }
    if (const int layer = engine::LayerMask::nameToLayer("Interactable"); layer >= 0) {
        object().setLayer(layer);
    } else {
        engine::Log::warning("no layer \"Interactable\" for the container", object().name());
    }
    // Without a record it keeps its authored texts and still works.
    std::string unusedTryKey;
    bindItemRecord(interactableItemName, object(), nameKey, interactionKey, unusedTryKey);
    // One authored clip can serve both directions. It is copied this way only: a container with
    // just a closing clip opens silently.
    if (!openSoundClip.empty() && closeSoundClip.empty()) {
        closeSoundClip = openSoundClip;
    }
    SetStartConfiguration();
    // Overwrites any authored `state`, so the state a level begins with has to be authored in
    // startingState.
    state = startingState;
    // A collider on this object replaces the authored one; the authored reference counts only when
    // the object has none of its own.
    if (engine::Ref<engine::Collider> own = getComponent<engine::Collider>()) {
        mCollider = own;
    }
    if (!mCollider) {
        engine::Log::warning("El gameObject " + object().name() + " no tiene Collider", object().name());
    }
}

void ContainerBehaviour::ProcessInteraction(bool vuz)
{
    switch (state) {
    case ContainerState::OPENED:
        Close(vuz);
        break;
    case ContainerState::CLOSED:
        Open(vuz);
        break;
    case ContainerState::CLOSED_WITH_KEY:
        UseKeyOrRefuse();
        break;
    case ContainerState::CLOSED_BLOCKED:
        TryLocked();
        break;
    case ContainerState::CLOSING:
    case ContainerState::OPENING:
        // A moving container ignores every use.
        break;
    }
}

// The key unlocks the container without opening it; the next use opens it.
void ContainerBehaviour::UseKeyOrRefuse()
{
    const PlayerController* player = PlayerController::instance.get();
    if (player && player->holds(containerKey)) {
        // The state changes before the report, so whatever OnUsePuzleItem sets off already finds
        // the container unlocked.
        state = ContainerState::CLOSED;
        if (GamePlayController* controller = GamePlayController::instance.get()) {
            controller->OnUsePuzleItem(containerKey);
        } else {
            engine::Log::warning("no gameplay controller to report the key " + engine::enumName(containerKey),
                                 object().name());
        }
        return;
    }
    if (MessagesManager* messages = MessagesManager::instance.get()) {
        messages->ShowLocalizedMessage(lockedMessageKey, kLockedMessageSeconds);
    } else {
        engine::Log::warning("no message line for the locked message " + lockedMessageKey, object().name());
    }
    // Reached with or without a message line, so the refusal can still be heard when the text
    // cannot be shown.
    TryLocked();
}

void ContainerBehaviour::TryLocked() const
{
    playSound(tryOpenSoundClip);
}

// OnEndOpen follows as soon as the tween has been started, not when it ends. The completion has to
// come later than that: fired inside OnAnimateOpen it would find the state not yet OPENING and
// change nothing, and the container would then stay OPENING and ignore every use.
void ContainerBehaviour::Open(bool vuz)
{
    OnStartOpen(vuz);
    OnAnimateOpen();
    OnEndOpen();
}

void ContainerBehaviour::Close(bool vuz)
{
    OnStartClose(vuz);
    OnAnimateClose();
    OnEndClose();
}

void ContainerBehaviour::OnStartOpen(bool vuz)
{
    playSound(openSoundClip);
    reportNoise(vuz);
    // Open can be called in the middle of a closing, as it does not look at the state. The old
    // tween has to go here, before OnAnimateOpen, or the two would pull at the same transform;
    // stopping later would kill the new one.
    stopMovement();
}

void ContainerBehaviour::OnStartClose(bool vuz)
{
    // The clip plays once per closing, either here or in OnFinishAction when the movement is over.
    if (!closeSoundOnFinish) {
        playSound(closeSoundClip);
    }
    reportNoise(vuz);
    stopMovement();
}

void ContainerBehaviour::OnEndOpen()
{
    state = ContainerState::OPENING;
}

void ContainerBehaviour::OnEndClose()
{
    state = ContainerState::CLOSING;
}

// States other than the two moving ones are left alone. If a level controller writes
// CLOSED_BLOCKED while a door is closing, the door stays blocked when the tween ends, and a
// closing sound kept for the finish is not played.
void ContainerBehaviour::OnFinishAction()
{
    if (state == ContainerState::OPENING) {
        state = ContainerState::OPENED;
    } else if (state == ContainerState::CLOSING) {
        if (closeSoundOnFinish) {
            playSound(closeSoundClip);
        }
        state = ContainerState::CLOSED;
    }
    // Applies after a closing as well as an opening, and whatever the state is, so the first
    // finished movement ends the container's use.
    if (disableInteractionAfterUse) {
        interactionAvailable = false;
    }
}

void ContainerBehaviour::easeOpening(engine::Tween& tween, bool finishes)
{
    if (useDefaultCurve) {
        tween.setEase(openDefaultCurve);
    } else {
        tween.setEase(customOpenCurve);
    }
    // When several parts move, pass `finishes` for the tween that ends last; otherwise the state
    // settles, and new uses are accepted, while other parts are still under way.
    if (finishes) {
        finishWhenDone(tween);
    }
}

void ContainerBehaviour::easeClosing(engine::Tween& tween, bool finishes)
{
    if (useDefaultCurve) {
        tween.setEase(closeDefaultCurve);
    } else {
        tween.setEase(customCloseCurve);
    }
    if (finishes) {
        finishWhenDone(tween);
    }
}

void ContainerBehaviour::finishWhenDone(engine::Tween& tween)
{
    // The tween can outlive the container, so the callback holds a Ref and tests it; a captured
    // `this` could dangle.
    tween.onComplete([self = engine::Ref<ContainerBehaviour>(*this)] {
        if (self) {
            self->OnFinishAction();
        }
    });
}

void ContainerBehaviour::switchCut(const engine::Ref<engine::NavCut>& cut, bool on)
{
    if (cut) {
        cut->setEnabled(on);
    }
}

void ContainerBehaviour::refreshCut(const engine::Ref<engine::NavCut>& cut)
{
    if (cut && cut->isActiveAndEnabled()) {
        // Setting the centre to its own value looks idle, but it is what announces the cut as
        // changed. A cut that is off is skipped.
        cut->setCenter(cut->center());
    }
}

engine::Ref<engine::NavCut> ContainerBehaviour::findCut(const engine::Ref<engine::NavCut>& authored,
                                                        bool preferOwn) const
{
    engine::Ref<engine::NavCut> cut = authored;
    // With `preferOwn` set and no cut on this object, the authored one still stands, so the
    // preference cannot lose a cut that exists.
    if (preferOwn || !cut) {
        if (engine::Ref<engine::NavCut> own = getComponent<engine::NavCut>()) {
            cut = own;
        }
    }
    if (!cut) {
        engine::Log::warning("no navigation cut on the container", object().name());
    }
    return cut;
}

void ContainerBehaviour::playSound(const std::string& clip) const
{
    if (!clip.empty()) {
        engine::Runtime::current()->service<engine::AudioManager>().play3D(clip, transform().position(),
                                                                           1.0f);
    }
}

// The enemy's own movements are silent for him; everything else he may hear.
void ContainerBehaviour::reportNoise(bool vuz) const
{
    // `vuz` is false for openings started by the game too, so a door that a level controller opens
    // with Open(false) is reported like one the player opened.
    if (!vuz) {
        GameplayEvents::current().noiseMade.raise(
            NoiseMade{transform().position(), noiseDistance, object().tag()});
    }
}

void ContainerBehaviour::stopMovement() const
{
    // Only tweens on mTrans are asked to stop; a kind that moves other transforms has to stop
    // those itself.
    if (mTrans) {
        engine::Runtime::current()->service<engine::TweenManager>().killAll(*mTrans);
    }
}
