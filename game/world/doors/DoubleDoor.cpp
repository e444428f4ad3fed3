/*
 * Moves a pair of door leaves from whichever leaf was used. Open and Close mark that leaf with
 * lastInteracted; while the mark is set, its start, end and finish overrides pass the same call to
 * the partner, and its animate overrides turn both leaves. The partner's own mark must be clear,
 * or the two components would keep calling each other without end. OnFinishAction removes the
 * mark, so it lasts for one movement.
 */
#include "game/world/doors/DoubleDoor.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavCut.h"
#include "engine/tween/TweenManager.h"

void DoubleDoor::describe(engine::TypeBuilder<DoubleDoor>& type)
{
    type.base<ContainerBehaviour>("ContainerBehaviour")
        .field("door1", &DoubleDoor::door1)
        .field("rotationOpenedDoor1", &DoubleDoor::rotationOpenedDoor1)
        .field("rotationClosedDoor1", &DoubleDoor::rotationClosedDoor1)
        .field("navMeshCut", &DoubleDoor::navMeshCut)
        .field("door2", &DoubleDoor::door2)
        .field("rotationOpenedDoor2", &DoubleDoor::rotationOpenedDoor2)
        .field("rotationClosedDoor2", &DoubleDoor::rotationClosedDoor2)
        .field("lastInteracted", &DoubleDoor::lastInteracted);
}

void DoubleDoor::Initialize()
{
    interactableItemName = InteractableItemName::DOOR;
    navMeshCut = findCut(navMeshCut, true);
    // Neither problem stops the set-up: a missing leaf is skipped wherever leaves are posed or
    // turned, and without a partner this component runs alone.
    if (!door1 || !door2) {
        engine::Log::warning("a leaf of the double door is missing", object().name());
    } else if (!partner()) {
        engine::Log::warning("the double door has no partner leaf", object().name());
    }
    ContainerBehaviour::Initialize();
}

DoubleDoor* DoubleDoor::partner() const
{
    // Both components name the same two leaves, so one of the references leads back to this one.
    // Called on the door1 leaf, the first lookup finds itself and falls through to door2; called
    // on the door2 leaf, the first lookup is already the answer.
    DoubleDoor* first = door1 ? door1->getComponent<DoubleDoor>().get() : nullptr;
    if (first && first != this) {
        return first;
    }
    DoubleDoor* second = door2 ? door2->getComponent<DoubleDoor>().get() : nullptr;
    return second != this ? second : nullptr;
}

// Open and locked doors are obstacles for the enemy; a blocked pair stands open.
void DoubleDoor::SetStartConfiguration()
{
    // Each component poses both leaves, so the two must agree on starting state and angles, or the
    // one that runs later decides how the pair stands.
    switch (startingState) {
    case ContainerState::CLOSED:
        poseLeaves(false);
        switchCut(navMeshCut, false);
        break;
    case ContainerState::CLOSED_WITH_KEY:
        poseLeaves(false);
        switchCut(navMeshCut, true);
        break;
    default:
        poseLeaves(true);
        switchCut(navMeshCut, true);
        break;
    }
}

void DoubleDoor::Open(bool vuz)
{
    // Set before the base call, because the overrides reached from there test it to decide whether
    // to include the partner.
    lastInteracted = true;
    ContainerBehaviour::Open(vuz);
}

void DoubleDoor::Close(bool /*vuz*/)
{
    lastInteracted = true;
    ContainerBehaviour::Close(false);
}

// Each leaf plays its own sound and reports its own noise, also for the enemy.
void DoubleDoor::OnStartOpen(bool vuz)
{
    switchCut(navMeshCut, true);
    // The partner runs this same override with its mark clear, so it switches its own cut, runs
    // its base part and passes nothing on.
    if (DoubleDoor* other = lastInteracted ? partner() : nullptr) {
        other->OnStartOpen(vuz);
    }
    // The base gets false on both leaves, so the value of vuz never reaches it.
    ContainerBehaviour::OnStartOpen(false);
}

void DoubleDoor::OnStartClose(bool vuz)
{
    switchCut(navMeshCut, false);
    if (DoubleDoor* other = lastInteracted ? partner() : nullptr) {
        other->OnStartClose(vuz);
    }
    ContainerBehaviour::OnStartClose(false);
}

// Only the driving leaf's component turns the leaves.
void DoubleDoor::OnAnimateOpen()
{
    turnLeaves(true);
}

void DoubleDoor::OnAnimateClose()
{
    turnLeaves(false);
}

void DoubleDoor::OnEndOpen()
{
    if (DoubleDoor* other = lastInteracted ? partner() : nullptr) {
        other->OnEndOpen();
    }
    ContainerBehaviour::OnEndOpen();
}

void DoubleDoor::OnEndClose()
{
    if (DoubleDoor* other = lastInteracted ? partner() : nullptr) {
        other->OnEndClose();
    }
    ContainerBehaviour::OnEndClose();
}

void DoubleDoor::OnFinishAction()
{
    // The mark is cleared last: the partner lookup above it still needs it, and a mark left set
    // would make this leaf answer the partner's next movement by calling back.
    ContainerBehaviour::OnFinishAction();
    refreshCut(navMeshCut);
    if (DoubleDoor* other = lastInteracted ? partner() : nullptr) {
        other->OnFinishAction();
    }
    lastInteracted = false;
}

void DoubleDoor::poseLeaves(bool opened) const
{
    if (door1) {
        door1->transform().setLocalEulerAngles(opened ? rotationOpenedDoor1 : rotationClosedDoor1);
    }
    if (door2) {
        door2->transform().setLocalEulerAngles(opened ? rotationOpenedDoor2 : rotationClosedDoor2);
    }
}

// The first leaf's tween ends the movement; without leaves a plain wait of
// the same length does, so the pair never stays moving.
void DoubleDoor::turnLeaves(bool opening)
{
    engine::TweenManager& tweens = engine::Runtime::current()->service<engine::TweenManager>();
    const double duration = opening ? openTime : closeTime;
    bool finisherMade = false;
    // Captures finisherMade by reference, so exactly one tween per movement is passed as the
    // finisher. With both leaves that is door1's; with door1 missing it is door2's; with neither
    // it is the plain wait below.
    const auto ease = [&](engine::Tween& tween) {
        if (opening) {
            easeOpening(tween, !finisherMade);
        } else {
            easeClosing(tween, !finisherMade);
        }
        finisherMade = true;
    };
    if (door1) {
        engine::Tween tween =
            tweens.rotate(door1->transform(), opening ? rotationOpenedDoor1 : rotationClosedDoor1, duration,
                          engine::TweenSpace::Local);
        ease(tween);
    }
    if (door2) {
        engine::Tween tween =
            tweens.rotate(door2->transform(), opening ? rotationOpenedDoor2 : rotationClosedDoor2, duration,
                          engine::TweenSpace::Local);
        ease(tween);
    }
    if (!finisherMade) {
        engine::Tween wait = tweens.value(0.0f, 1.0f, duration, [](float) {});
        ease(wait);
    }
}
