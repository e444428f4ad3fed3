/*
 * Stands in for the views the game's interface talks to, so that a test can compare the requests
 * made with an expected list. Each override appends one text line to the public calls vector of
 * its own view and does nothing else, so order is kept within a view but not between the three.
 * InterfaceRecorders holds one of each by shared pointer and binds them in a container; the test
 * then reads the requests from the same objects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/di/Container.h"
#include "game/interface/GameUIView.h"
#include "game/interface/HintsWindowView.h"
#include "game/interface/MessagesView.h"

// Test doubles of the interface's views: each keeps what it was told, in
// order, one line a request ("EnableInteractButton Take", "OnDropItem 2");
// enumerations are written with their numbers, as scenes store them.
namespace interfacetest {

// Nothing here clears calls, so a test interested only in later requests has to clear the vector
// itself or remember its size beforehand.
class RecordingGameUIView : public GameUIView {
public:
    void Initialize() override { calls.emplace_back("Initialize"); }
    void OnUpdateInterface() override { calls.emplace_back("OnUpdateInterface"); }
    void UpdateJoystickSize() override { calls.emplace_back("UpdateJoystickSize"); }
    void HideGameUI() override { calls.emplace_back("HideGameUI"); }
    void ShowGameUI() override { calls.emplace_back("ShowGameUI"); }
    void HideSkipButton() override { calls.emplace_back("HideSkipButton"); }
    void OnGameplaySceneClosed() override { calls.emplace_back("OnGameplaySceneClosed"); }
    void OnGamePlayEndByPlayer() override { calls.emplace_back("OnGamePlayEndByPlayer"); }
    // The text follows one space and is not quoted: an empty text gives the line
    // "SetInteractableText " with its trailing space, which an expected list must keep.
    void SetInteractableText(const std::string& txt) override
    {
        calls.push_back("SetInteractableText " + txt);
    }
    void EnableInteractButton(const std::string& txt) override
    {
        calls.push_back("EnableInteractButton " + txt);
    }
    void DisableInteractButton() override { calls.emplace_back("DisableInteractButton"); }
    void SetInteractableSprite(const std::string& sprite) override
    {
        calls.push_back("SetInteractableSprite " + sprite);
    }
    void StopLoadingAction() override { calls.emplace_back("StopLoadingAction"); }
    void OnTakeItem() override { calls.emplace_back("OnTakeItem"); }
    void OnDropItem() override { calls.emplace_back("OnDropItem"); }
    void OnDisableItemAfterUse() override { calls.emplace_back("OnDisableItemAfterUse"); }
    void CheckMunicion() override { calls.emplace_back("CheckMunicion"); }
    void UpdateStandupSprite() override { calls.emplace_back("UpdateStandupSprite"); }
    void UpdateHideUI() override { calls.emplace_back("UpdateHideUI"); }
    void OnShowMapSelectionUI() override { calls.emplace_back("OnShowMapSelectionUI"); }
    void OnCloseMapSelectionUI() override { calls.emplace_back("OnCloseMapSelectionUI"); }
    void OnSelectMap() override { calls.emplace_back("OnSelectMap"); }
    void OnEnterHidingPlace() override { calls.emplace_back("OnEnterHidingPlace"); }
    void OnLeaveHidingPlace() override { calls.emplace_back("OnLeaveHidingPlace"); }

    std::vector<std::string> calls;
};

class RecordingMessagesView : public MessagesView {
public:
    // The duration goes through engine::numberText, so an expected line has to write the number
    // the way that function does. The text may hold spaces itself; the duration is what follows
    // the last one.
    void ShowLocalizedMessage(const std::string& txt, float duration) override
    {
        calls.push_back("ShowLocalizedMessage " + txt + " " + engine::numberText(duration));
    }
    void HideMessage() override { calls.emplace_back("HideMessage"); }
    void ForceHideMessage() override { calls.emplace_back("ForceHideMessage"); }

    std::vector<std::string> calls;
};

class RecordingHintsWindowView : public HintsWindowView {
public:
    void ResetData() override { calls.emplace_back("ResetData"); }
    // The casts make the lines depend on the enumerators' values: renumbering PuzleItemName or
    // PuzleName changes what is recorded here.
    void OnTakePuzleItem(PuzleItemName item) override { record("OnTakePuzleItem", static_cast<int>(item)); }
    void OnDropItem(PuzleItemName item) override { record("OnDropItem", static_cast<int>(item)); }
    void OnEnterPuzleZone(PuzleName puzle) override { record("OnEnterPuzleZone", static_cast<int>(puzle)); }
    void OnLeavePuzleZone(PuzleName puzle) override { record("OnLeavePuzleZone", static_cast<int>(puzle)); }
    void OnCompletePuzle(PuzleName puzle) override { record("OnCompletePuzle", static_cast<int>(puzle)); }
    void OnDisableRadar() override { calls.emplace_back("OnDisableRadar"); }

    std::vector<std::string> calls;

private:
    // Joins name and number with one space, so record("OnEnterPuzleZone", 0) adds
    // "OnEnterPuzleZone 0".
    void record(const std::string& request, int number)
    {
        calls.push_back(request + " " + std::to_string(number));
    }
};

// One recording view of each interface piece, bound in a run's container
// before its scenes wake, so every piece of that run tells them.
struct InterfaceRecorders {
    // The views exist as soon as the struct does, and a copy of the struct shares them rather than
    // starting empty ones.
    std::shared_ptr<RecordingGameUIView> hud = std::make_shared<RecordingGameUIView>();
    std::shared_ptr<RecordingMessagesView> messages = std::make_shared<RecordingMessagesView>();
    std::shared_ptr<RecordingHintsWindowView> hints = std::make_shared<RecordingHintsWindowView>();

    // Each view is bound under its interface type, the one a container lookup names, while the
    // fields keep the recording type so that calls stays within the test's reach.
    void bindTo(engine::Container& container) const
    {
        container.bind<GameUIView>().toInstance(hud);
        container.bind<MessagesView>().toInstance(messages);
        container.bind<HintsWindowView>().toInstance(hints);
    }
};

} // namespace interfacetest
