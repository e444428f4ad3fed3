#include "game/world/player/PlayerInteraction.h"

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/interface/GameUIManager.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ServiceFallback.h"
#include "game/world/player/PlayerController.h"

engine::StaticInstance<PlayerInteraction> PlayerInteraction::instance;

void PlayerInteraction::describe(engine::TypeBuilder<PlayerInteraction>& type)
{
    type.field("canInteract", &PlayerInteraction::canInteract)
        .field("interactionDistance", &PlayerInteraction::interactionDistance)
        .field("interactionCheckDistance", &PlayerInteraction::interactionCheckDistance)
        .field("interactionLayers", &PlayerInteraction::interactionLayers)
        .field("interactionOrigin", &PlayerInteraction::interactionOrigin)
        .field("debugInteraction", &PlayerInteraction::debugInteraction)
        .injectOptional(&PlayerInteraction::adsManager)
        .method("OnStartGameplay", &PlayerInteraction::OnStartGameplay)
        .method("OnActionLoaded", &PlayerInteraction::OnActionLoaded);
}

void PlayerInteraction::awake()
{
    adsManager = resolveOrFallback<IAdsManager, NoAdsManager>(adsManager);
}

void PlayerInteraction::start()
{
    engine::Ref<PlayerController> player = getComponent<PlayerController>();
    if (player && player->mainCam) {
        interactionOrigin = player->mainCam;
    }
}

void PlayerInteraction::update()
{
    if (canInteract) {
        CheckInteraction();
    }
    UpdateInteraction();
    if (debugInteraction) {
        DebugInteraction();
    }
}

void PlayerInteraction::onDestroy()
{
    instance.release(*this);
}

void PlayerInteraction::OnStartGameplay()
{
    instance.claim(*this);
}

namespace {

engine::Vector3 normalisedOrZero(const engine::Vector3& direction)
{
    const float length = glm::length(direction);
    return length > 0.00001f ? direction / length : engine::Vector3{0.0f};
}

} // namespace

void PlayerInteraction::CheckInteraction()
{
    lastInteractionHit.reset();
    if (!interactionOrigin) {
        hasInteraction = false;
        lastHitPosition = engine::Vector3{0.0f};
        return;
    }
    const engine::Transform& origin = interactionOrigin->transform();
    const engine::Vector3 direction = normalisedOrZero(origin.forward());
    std::optional<engine::RaycastHit> hit = engine::Runtime::current()->service<engine::Physics>().raycast(
        origin.position(), direction, interactionCheckDistance, interactionLayers);
    if (hit) {
        engine::Ref<InteractableItem> item =
            hit->object ? hit->object->getComponent<InteractableItem>() : engine::Ref<InteractableItem>{};
        if (hit->distance < interactionDistance && item && item->interactionAvailable) {
            hasInteraction = true;
            currentInteractionItem = item;
        } else {
            hasInteraction = false;
        }
        lastHitPosition = hit->point;
    } else {
        hasInteraction = false;
        lastHitPosition = engine::Vector3{0.0f};
    }
    lastInteractionHit = hit;
}

void PlayerInteraction::UpdateInteraction()
{
    GameUIManager* ui = GameUIManager::instance.get();
    if (!ui) {
        return;
    }
    if (!hasInteraction || !canInteract) {
        if (ui->loadingInteraction) {
            // The timed actions of bins and pumps cancel here once those
            // kinds exist; the ring stops either way.
            ui->StopLoadingAction();
        }
        ui->SetInteractableText("");
        ui->DisableInteractButton();
        return;
    }
    if (!currentInteractionItem) {
        return;
    }
    if (currentInteractionItem != lastInteractionItem || !ui->interactButtonShown) {
        if (ui->loadingInteraction) {
            ui->StopLoadingAction();
        }
        lastInteractionItem = currentInteractionItem;
        if (currentInteractionItem->canCompleteWithRV && adsManager && adsManager->IsRVLoaded() &&
            !ui->completeInteractButtonShown) {
            ui->ShowCompleteInteractButton();
        }
        ui->SetInteractableText(currentInteractionItem->localizedName());
        ui->EnableInteractButton(currentInteractionItem->localizedInteractionName());
        ui->SetInteractableSprite(currentInteractionItem->iconSprite());
    }
}

void PlayerInteraction::DebugInteraction()
{
    testInteractionLog.clear();
    if (!interactionOrigin) {
        return;
    }
    engine::Physics& physics = engine::Runtime::current()->service<engine::Physics>();
    const engine::Transform& origin = interactionOrigin->transform();
    std::optional<engine::RaycastHit> hit =
        physics.raycast(origin.position(), normalisedOrZero(origin.forward()), interactionDistance,
                        physics.defaultQueryMask());
    if (hit && hit->object) {
        testInteractionLog = hit->object->name();
    }
}

void PlayerInteraction::OnActionLoaded()
{
    // Only the rubbish bin and the petrol pump run a loading ring; their
    // kinds take the completion when they join.
}

ENGINE_COMPONENT(PlayerInteraction)
