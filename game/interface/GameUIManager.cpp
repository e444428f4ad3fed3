#include "game/interface/GameUIManager.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/interface/HintsWindowController.h"
#include "game/interface/MessagesManager.h"
#include "game/interface/SelectMapWindowController.h"

engine::StaticInstance<GameUIManager> GameUIManager::instance;

void GameUIManager::describe(engine::TypeBuilder<GameUIManager>& type)
{
    type.injectOptional(&GameUIManager::view);
}

void GameUIManager::awake()
{
    if (!view) {
        view = std::make_shared<GameUIView>();
    }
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
    view->Initialize();
}

void GameUIManager::OnUpdateInterface()
{
    view->OnUpdateInterface();
}

void GameUIManager::UpdateJoystickSize()
{
    view->UpdateJoystickSize();
}

void GameUIManager::HideGameUI()
{
    view->HideGameUI();
}

void GameUIManager::ShowGameUI()
{
    view->ShowGameUI();
}

void GameUIManager::HideSkipButton()
{
    view->HideSkipButton();
}

void GameUIManager::OnSkipIntro()
{
    engine::Log::info("On Skip intro, hide button", object().name());
    HideSkipButton();
}

void GameUIManager::OnGameplaySceneClosed()
{
    view->OnGameplaySceneClosed();
}

void GameUIManager::OnGamePlayEndByPlayer()
{
    view->OnGamePlayEndByPlayer();
}

void GameUIManager::SetInteractableText(const std::string& txt)
{
    interactableText = txt;
    view->SetInteractableText(txt);
}

void GameUIManager::EnableInteractButton(const std::string& txt)
{
    interactButtonShown = true;
    interactButtonText = txt;
    view->EnableInteractButton(txt);
}

void GameUIManager::DisableInteractButton()
{
    interactButtonShown = false;
    completeInteractButtonShown = false;
    view->DisableInteractButton();
}

void GameUIManager::SetInteractableSprite(const std::string& sprite)
{
    interactSprite = sprite;
    view->SetInteractableSprite(sprite);
}

void GameUIManager::ShowCompleteInteractButton()
{
    completeInteractButtonShown = true;
    view->ShowCompleteInteractButton();
}

void GameUIManager::StopLoadingAction()
{
    loadingInteraction = false;
    view->StopLoadingAction();
}

void GameUIManager::OnTakeItem()
{
    dropButtonShown = true;
    view->OnTakeItem();
}

void GameUIManager::OnDropItem()
{
    dropButtonShown = false;
    view->OnDropItem();
}

void GameUIManager::OnDisableItemAfterUse()
{
    dropButtonShown = false;
    view->OnDisableItemAfterUse();
}

void GameUIManager::CheckMunicion()
{
    view->CheckMunicion();
}

void GameUIManager::UpdateStandupSprite()
{
    view->UpdateStandupSprite();
}

void GameUIManager::UpdateHideUI()
{
    view->UpdateHideUI();
}

void GameUIManager::OnShowMapSelectionUI()
{
    view->OnShowMapSelectionUI();
    if (SelectMapWindowController* window = mapWindow()) {
        window->ShowWindow();
    }
}

void GameUIManager::OnCloseMapSelectionUI()
{
    view->OnCloseMapSelectionUI();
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
    view->OnSelectMap();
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
    view->OnEnterHidingPlace();
}

void GameUIManager::OnLeaveHidingPlace()
{
    hideButtonShown = false;
    view->OnLeaveHidingPlace();
}
