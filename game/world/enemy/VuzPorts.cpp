/*
 * Stands between the enemy and the code that reaches him through two slots. Waking finds the
 * VuzBehaviour on the same object and fills both slots; destruction empties them. Most calls pass
 * straight to that behaviour, and without one the questions answer false and the commands do
 * nothing. The two scene calls go to the level's scene controller instead.
 */
#include "game/world/enemy/VuzPorts.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/enemy/VuzSceneController.h"

void VuzPorts::describe(engine::TypeBuilder<VuzPorts>& /*type*/) {}

void VuzPorts::awake()
{
    vuz_ = getComponent<VuzBehaviour>();
    // Returning here leaves both slots unfilled, so a port with no enemy behind it is never
    // offered to callers.
    if (!vuz_) {
        engine::Log::warning("the enemy's ports have no enemy next to them", object().path());
        return;
    }
    PlayerEnemySlot::attach(*this, *this);
    GameplayPorts::current().enemy.attach(*this, *this);
}

// Runs even if awake returned early and attached nothing. Each slot filled in awake needs its
// counterpart here, or it would keep pointing at a destroyed component.
void VuzPorts::onDestroy()
{
    PlayerEnemySlot::detach(*this);
    GameplayPorts::current().enemy.detach(*this);
}

bool VuzPorts::canSeePlayer() const
{
    return vuz_ && vuz_->canSeePlayer;
}

bool VuzPorts::PlayerInFOV() const
{
    return vuz_ && vuz_->PlayerInFOV();
}

bool VuzPorts::ghost() const
{
    return vuz_ && vuz_->ghost;
}

engine::Vector3 VuzPorts::eyesPosition() const
{
    // Without an enemy the port's own position stands in, so callers still get a usable point.
    return vuz_ ? vuz_->eyesPosition() : transform().position();
}

bool VuzPorts::isFollowingPlayer() const
{
    // Read from the state on each call, so there is no separate flag to keep in step with
    // ChangeState.
    return vuz_ && vuz_->state == VuzState::FOLLOWING_PLAYER;
}

bool VuzPorts::isAttacking() const
{
    return vuz_ && vuz_->state == VuzState::ATTACK;
}

bool VuzPorts::sawPlayerHiding() const
{
    return vuz_ && vuz_->sawPlayerHiding;
}

void VuzPorts::setSawPlayerHiding(bool saw)
{
    if (vuz_) {
        vuz_->sawPlayerHiding = saw;
    }
}

void VuzPorts::OnSawPlayerHidding()
{
    if (vuz_) {
        vuz_->OnSawPlayerHidding();
    }
}

void VuzPorts::OnEnterHiddingPlace()
{
    if (vuz_) {
        vuz_->OnEnterHiddingPlace();
    }
}

void VuzPorts::AddNoise(const engine::Vector3& position, float distance, const std::string& surfaceTag)
{
    if (vuz_) {
        vuz_->AddNoise(position, distance, surfaceTag);
    }
}

void VuzPorts::setOnLadder(bool onLadder)
{
    if (vuz_) {
        // Writes the same flag as the ladder notices, but without their check of who is climbing;
        // the caller must mean this enemy.
        vuz_->onLadder = onLadder;
    }
}

void VuzPorts::setLastLadder(engine::Component& ladder)
{
    if (vuz_) {
        vuz_->lastLadder = engine::Ref<engine::Component>{ladder};
    }
}

bool VuzPorts::trappedPlayerOnBarrio() const
{
    return vuz_ && vuz_->trappedPlayerOnBarrio;
}

void VuzPorts::StartVuzInNewScene()
{
    // Doesn't use vuz_, so it depends only on the level having a controller.
    if (VuzSceneController* level = VuzSceneController::instance.get()) {
        level->StartVuzInNewScene();
    } else {
        engine::Log::warning("no enemy scene controller in this level; the enemy stays off", object().path());
    }
}

void VuzPorts::PrepareVuzForChangeScene()
{
    if (VuzSceneController* level = VuzSceneController::instance.get()) {
        level->PrepareVuzForChangeScene();
    } else {
        engine::Log::warning("no enemy scene controller in this level to stop the enemy", object().path());
    }
}
