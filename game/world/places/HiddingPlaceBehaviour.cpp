#include "game/world/places/HiddingPlaceBehaviour.h"

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/flow/GameManager.h"
#include "game/interface/GameUIManager.h"
#include "game/shared/GamePorts.h"
#include "game/world/player/PlayerController.h"

void HiddingPlaceBehaviour::describe(engine::TypeBuilder<HiddingPlaceBehaviour>& type)
{
    type.base<HidingSpot>("HidingSpot");
}

void HiddingPlaceBehaviour::OnExitHide()
{
    HidingSpot::OnExitHide();
    // His capsule was off while hidden, and a volume tells no exit for a
    // collider switched off: he may come out beyond it and never be told
    // gone. The next step inside offers the place again.
    if (GameUIManager::instance) {
        GameUIManager::instance->OnLeaveHidingPlace();
    }
}

void HiddingPlaceBehaviour::onTriggerStay(engine::Collider& other)
{
    if (other.object().compareTag("Player")) {
        playerInside();
    } else if (other.object().compareTag("Vuz")) {
        enemyInside(other);
    }
}

void HiddingPlaceBehaviour::onTriggerExit(engine::Collider& other)
{
    if (other.object().compareTag("Player") && !isHiddenHere && GameUIManager::instance) {
        GameUIManager::instance->OnLeaveHidingPlace();
    }
}

void HiddingPlaceBehaviour::playerInside()
{
    if (!PlayerController::instance) {
        engine::Log::warning("no player to offer the hiding place to", object().path());
        return;
    }
    PlayerController::instance->currentHiddingPlace = engine::Ref<HidingSpot>{*this};
    const EnemyPort* enemy = GamePorts::current().enemy.get();
    GameUIManager* ui = GameUIManager::instance.get();
    if (!ui && !warnedNoHud_) {
        engine::Log::warning("no HUD to offer the hiding place on", object().path());
        warnedNoHud_ = true;
    }
    if ((enemy && enemy->isAttackingNow()) || !ui) {
        return;
    }
    // Offered on every step he stays: a button hidden meanwhile comes back.
    ui->OnEnterHidingPlace();
}

void HiddingPlaceBehaviour::enemyInside(engine::Collider& other)
{
    EnemyPort* enemy = EnemyPort::on(other.object());
    const bool playerHidden = PlayerController::instance && PlayerController::instance->isHidden;
    if (enemy && enemy->sawPlayerHidingNow() && playerHidden) {
        enemy->OnEnterHiddingPlace();
    }
}
