#include "game/interface/GameUIManager.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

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
