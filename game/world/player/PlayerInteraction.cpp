/*
 * Turns what the camera looks at into an item the player can use. Each frame handles the desktop
 * keys, casts the ray if interaction is allowed, then brings the HUD in line with the result. The
 * ray step leaves its answer in hasInteraction and currentInteractionItem, which the HUD step and
 * the port's methods read. The flag is what counts: a miss clears it but leaves the old item
 * reference in place.
 */
#include "game/world/player/PlayerInteraction.h"

#include <ctime>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/ScreenControls.h"
#include "engine/physics/Physics.h"
#include "game/flow/GamePlayController.h"
#include "game/interface/GameUIManager.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ServiceFallback.h"
#include "game/shared/GamePorts.h"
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
        .method("OnActionLoaded", &PlayerInteraction::OnActionLoaded)
        .method("UpdateCursorByInputMode", &PlayerInteraction::UpdateCursorByInputMode)
        .method("PCInput", &PlayerInteraction::PCInput)
        .method("Capture", &PlayerInteraction::Capture);
}

void PlayerInteraction::awake()
{
    adsManager = resolveOrFallback<IAdsManager, NoAdsManager>(adsManager);
}

// The player's main camera replaces the authored origin; without a player component or a camera,
// the authored one stays.
void PlayerInteraction::start()
{
    engine::Ref<PlayerController> player = getComponent<PlayerController>();
    if (player && player->mainCam) {
        interactionOrigin = player->mainCam;
    }
    UpdateCursorByInputMode();
}

// The keys are handled before the ray is cast, so whatever a key triggers at once still meets the
// target found in an earlier frame.
void PlayerInteraction::update()
{
    // This build runs on the desktop: its keys stand in for the HUD.
    PCInput();
    // With canInteract off the last result stays in the fields, which is why UpdateInteraction
    // tests canInteract as well as hasInteraction.
    if (canInteract) {
        CheckInteraction();
    }
    UpdateInteraction();
    if (debugInteraction) {
        DebugInteraction();
    }
}

// Gives back the two registrations made in OnStartGameplay.
void PlayerInteraction::onDestroy()
{
    GamePorts::current().interaction.detach(*this);
    instance.release(*this);
}

// This component is passed to the port slot twice, as the port and as its owner; onDestroy
// detaches by that owner.
void PlayerInteraction::OnStartGameplay()
{
    instance.claim(*this);
    GamePorts::current().interaction.attach(*this, *this);
}

// The item reference survives a miss, so hasInteraction has to be checked first. The port's
// methods all go through here, and with no target they do nothing or return an empty value.
InteractableItem* PlayerInteraction::usableItem() const
{
    return hasInteraction ? currentInteractionItem.get() : nullptr;
}

engine::Ref<engine::Component> PlayerInteraction::interactionItemNow() const
{
    InteractableItem* item = usableItem();
    return item ? engine::Ref<engine::Component>{*item} : engine::Ref<engine::Component>{};
}

std::string PlayerInteraction::interactionNameNow() const
{
    const InteractableItem* item = usableItem();
    return item ? item->interactionName : std::string{};
}

void PlayerInteraction::Interact()
{
    if (InteractableItem* item = usableItem()) {
        item->Interact();
    }
}

void PlayerInteraction::InteractOnPress()
{
    if (InteractableItem* item = usableItem()) {
        item->InteractOnPress();
    }
}

void PlayerInteraction::CompleteInteract()
{
    if (InteractableItem* item = usableItem()) {
        item->CompleteInteract();
    }
}

namespace {

// Dividing by a length near zero would give infinities or NaN, so lengths up to 0.00001 yield the
// zero vector. {0, 0, 2} becomes {0, 0, 1}.
engine::Vector3 normalisedOrZero(const engine::Vector3& direction)
{
    const float length = glm::length(direction);
    return length > 0.00001f ? direction / length : engine::Vector3{0.0f};
}

} // namespace

// The ray reaches interactionCheckDistance, but an item counts only when nearer than
// interactionDistance. With the defaults, an item hit at 6 is recorded in lastInteractionHit yet
// not offered, and one at exactly 1.5 is refused too. Only the object the ray reports is examined,
// so an item behind it is not considered.
void PlayerInteraction::CheckInteraction()
{
    // Cleared first so that the early return without an origin leaves no earlier hit behind.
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
        // A hit may come without an object; that counts as having no item.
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
    // Without a target this branch runs every frame, so the name and button are cleared again each
    // time, not just on the change.
    if (!hasInteraction || !canInteract) {
        if (ui->loadingInteraction) {
            // The timed actions of bins and pumps cancel here once those
            // kinds exist; the ring stops either way.
            ui->StopLoadingAction();
        }
        ui->EmptyInteractableName();
        ui->DisableInteractButton();
        return;
    }
    // Guards the dereferences below; the HUD is left as it stands.
    if (!currentInteractionItem) {
        return;
    }
    // The HUD is refilled for a new target or when the button is hidden. Looking away does not
    // reset lastInteractionItem, so comparing items alone would miss a return to the same one.
    if (currentInteractionItem != lastInteractionItem || !GameUIManager::isShown(ui->interactButton)) {
        // A ring still running was started before this refresh, so its progress must not carry
        // over to the item now being shown.
        if (ui->loadingInteraction) {
            ui->StopLoadingAction();
        }
        lastInteractionItem = currentInteractionItem;
        // Asked only during a refresh, so a change in IsRVLoaded while the same target stays shown
        // takes effect at the next one.
        if (currentInteractionItem->canCompleteWithRV && adsManager && adsManager->IsRVLoaded() &&
            !GameUIManager::isShown(ui->completeInteractButton)) {
            GameUIManager::setShown(ui->completeInteractButton, true);
        }
        ui->SetInteractableText(currentInteractionItem->localizedName());
        ui->EnableInteractButton(currentInteractionItem->localizedInteractionName());
        ui->SetInteractableSprite(currentInteractionItem->iconSprite());
    }
}

// Uses the physics default mask and the shorter interactionDistance, so it can name an object that
// CheckInteraction leaves out by its layers. The text is emptied first and stays empty on a miss.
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

// ----------------------------------------------------------------- desktop

void PlayerInteraction::UpdateCursorByInputMode()
{
    const PlayerController* player = PlayerController::instance.get();
    // Without a player this is false, and the cursor is left unlocked.
    const bool desktopAxes = player && !player->mobileInput;
    engine::Runtime::current()->service<engine::ScreenControls>().setCursorLocked(desktopAxes);
}

void PlayerInteraction::PCInput()
{
    const engine::InputState& keys = engine::Runtime::current()->service<engine::PlayerInput>().state();
    PlayerController* player = PlayerController::instance.get();
    // The cursor lock follows mobileInput, so it is refreshed with each toggle. As the toggle
    // comes before the block below, a switch to desktop axes lets keys pressed in the same frame
    // act already.
    if (keys.keyPressed("F1") && player) {
        player->mobileInput = !player->mobileInput;
        UpdateCursorByInputMode();
    }
    GamePlayController* controller = GamePlayController::instance.get();
    const GameUIManager* ui = GameUIManager::instance.get();
    if (controller && player && ui && !player->mobileInput) {
        if (keys.keyPressed("Space")) {
            engine::Log::info("click space", object().name());
        }
        if (keys.keyPressed("E") && GameUIManager::isShown(ui->hideButton)) {
            controller->OnClickHide();
        }
        // One key serves two buttons; shooting wins when both are shown.
        if (keys.keyPressed("R")) {
            if (GameUIManager::isShown(ui->shootButton)) {
                player->Shoot();
            } else if (GameUIManager::isShown(ui->rechargeWeaponVideoButton)) {
                controller->OnClickRechargeWeapon();
            }
        }
        if (keys.keyPressed("Q") && GameUIManager::isShown(ui->crawlButton)) {
            controller->OnClickCrawl();
        }
        // Leaving the tirolina comes first; otherwise the click is passed on as a drop without
        // asking whether any button is shown.
        if (keys.keyPressed("MouseRight")) {
            if (GameUIManager::isShown(ui->tirolinaButton)) {
                controller->OnClickLeaveTirolina();
            } else {
                controller->OnClickDrop();
            }
        }
        if (keys.keyPressed("MouseLeft")) {
            controller->OnClickInteract();
        }
    }
    // Kept outside the block above, so a capture works in either input mode and without a player.
    if (keys.keyReleased("P")) {
        Capture();
    }
}

namespace {

// The local date and time as a file name may hold it: "12-30-2026_10-45-00".
std::string captureStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct instead of a shared static one.
    localtime_r(&now, &local);
    // The stamp takes 19 characters and a terminator, so 32 leaves room.
    char text[32];
    std::strftime(text, sizeof text, "%m-%d-%Y_%H-%M-%S", &local);
    return text;
}

} // namespace

// The stamp counts whole seconds, so two captures within one second get the same path. A failed
// capture is only logged.
void PlayerInteraction::Capture()
{
    engine::Runtime& runtime = *engine::Runtime::current();
    const std::filesystem::path file =
        runtime.options().dataFolder / ("morrowick_" + captureStamp() + ".png");
    if (runtime.service<engine::ScreenControls>().captureScreenshot(file)) {
        engine::Log::info("Foto guardada en " + file.string(), object().name());
    } else {
        engine::Log::warning("no screen to capture into " + file.string(), object().name());
    }
}
