#include "game/interface/GameUIManager.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/interface/HintsWindowController.h"
#include "game/interface/MessagesManager.h"
#include "game/interface/SelectMapWindowController.h"

engine::StaticInstance<GameUIManager> GameUIManager::instance;

void GameUIManager::describe(engine::TypeBuilder<GameUIManager>&) {}

void GameUIManager::awake()
{
    instance.claim(*this);
    if (!object().transform().parent()) {
        world().keepAcrossLoads(object());
    }
}

void GameUIManager::onDestroy()
{
    instance.release(*this);
}

void GameUIManager::Initialize()
{
    calls.push_back("Initialize");
}

void GameUIManager::OnUpdateInterface()
{
    calls.push_back("OnUpdateInterface");
}

void GameUIManager::UpdateJoystickSize()
{
    calls.push_back("UpdateJoystickSize");
}

void GameUIManager::HideGameUI()
{
    calls.push_back("HideGameUI");
}

void GameUIManager::ShowGameUI()
{
    calls.push_back("ShowGameUI");
}

void GameUIManager::HideSkipButton()
{
    calls.push_back("HideSkipButton");
}

void GameUIManager::OnSkipIntro()
{
    engine::Log::info("On Skip intro, hide button", object().name());
    HideSkipButton();
}

void GameUIManager::OnGameplaySceneClosed()
{
    calls.push_back("OnGameplaySceneClosed");
}

void GameUIManager::OnGamePlayEndByPlayer()
{
    calls.push_back("OnGamePlayEndByPlayer");
}

void GameUIManager::SetInteractableText(const std::string& txt)
{
    interactableText = txt;
    calls.push_back("SetInteractableText " + txt);
}

void GameUIManager::EnableInteractButton(const std::string& txt)
{
    interactButtonShown = true;
    interactButtonText = txt;
    calls.push_back("EnableInteractButton " + txt);
}

void GameUIManager::DisableInteractButton()
{
    interactButtonShown = false;
    completeInteractButtonShown = false;
    calls.push_back("DisableInteractButton");
}

void GameUIManager::SetInteractableSprite(const std::string& sprite)
{
    interactSprite = sprite;
    calls.push_back("SetInteractableSprite " + sprite);
}

void GameUIManager::ShowCompleteInteractButton()
{
    completeInteractButtonShown = true;
    calls.push_back("ShowCompleteInteractButton");
}

void GameUIManager::StopLoadingAction()
{
    loadingInteraction = false;
    calls.push_back("StopLoadingAction");
}

void GameUIManager::OnTakeItem()
{
    dropButtonShown = true;
    calls.push_back("OnTakeItem");
}

void GameUIManager::OnDropItem()
{
    dropButtonShown = false;
    calls.push_back("OnDropItem");
}

void GameUIManager::OnDisableItemAfterUse()
{
    dropButtonShown = false;
    calls.push_back("OnDisableItemAfterUse");
}

void GameUIManager::CheckMunicion()
{
    calls.push_back("CheckMunicion");
}

void GameUIManager::UpdateStandupSprite()
{
    calls.push_back("UpdateStandupSprite");
}

void GameUIManager::UpdateHideUI()
{
    calls.push_back("UpdateHideUI");
}

void GameUIManager::OnShowMapSelectionUI()
{
    calls.push_back("OnShowMapSelectionUI");
    if (SelectMapWindowController* window = mapWindow()) {
        window->ShowWindow();
    }
}

void GameUIManager::OnCloseMapSelectionUI()
{
    calls.push_back("OnCloseMapSelectionUI");
    if (SelectMapWindowController* window = mapWindow()) {
        window->CloseWindow();
    }
}

void GameUIManager::OnSelectMap(const engine::Ref<engine::Object>& item)
{
    SelectMapWindowController* window = mapWindow();
    if (!window || !window->ClickedMapItem(item)) {
        return;
    }
    calls.push_back("OnSelectMap");
    if (HintsWindowController::instance) {
        HintsWindowController::instance->OnDisableRadar();
    }
    HideGameUI();
    if (MessagesManager::instance) {
        MessagesManager::instance->ForceHideMessage();
    }
}

SelectMapWindowController* GameUIManager::mapWindow() const
{
    SelectMapWindowController* window = SelectMapWindowController::instance.get();
    if (!window) {
        engine::Log::warning("no map selection window", object().name());
    }
    return window;
}

void GameUIManager::OnEnterHidingPlace()
{
    hideButtonShown = true;
    calls.push_back("OnEnterHidingPlace");
}

void GameUIManager::OnLeaveHidingPlace()
{
    hideButtonShown = false;
    calls.push_back("OnLeaveHidingPlace");
}

ENGINE_COMPONENT(GameUIManager)
