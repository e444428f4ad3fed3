/*
 * Recording and fixed-answer implementations of the game's ports, which let tests see what the
 * flow code asks of the enemy, the player and the items without the real objects behind them.
 * Queries return constants, or look in lists the test fills in beforehand. Commands do nothing,
 * append an entry to a vector, or overwrite a flag with the latest value. The entries keep call
 * order, so a test can compare a whole sequence rather than single calls.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/shared/GamePorts.h"

namespace flowtest {

// The enemy's and the placement's side, recording what the level asked of
// them.
class PortRecorder : public EnemyPort, public PlacementPort {
public:
    bool canSeePlayerNow() const override { return false; }
    bool isGhostNow() const override { return false; }
    engine::Vector3 eyesPositionNow() const override { return engine::Vector3{0.0f}; }
    bool isFollowingPlayerNow() const override { return false; }
    bool isAttackingNow() const override { return false; }
    bool trappedPlayerOnBarrioNow() const override { return false; }
    bool sawPlayerHidingNow() const override { return false; }
    void OnEnterHiddingPlace() override {}
    // Entries are phrases, not method names, and both ports write to the same list. The order
    // between an enemy call and a player call is therefore kept, and a test must compare against
    // these exact texts.
    void StartVuzInNewScene() override { calls.emplace_back("enemy started"); }
    void PrepareVuzForChangeScene() override { calls.emplace_back("enemy stopped"); }
    void StartPlayerInNewScene() override { calls.emplace_back("player placed"); }
    void PreparePlayerForChangeScene() override { calls.emplace_back("player stopped"); }

    std::vector<std::string> calls;
};

// The player and his look as the run's hooks reach them: records his run
// start, what the look is told and how far his camera is to see. attach()
// fills both slots, owned by `owner`.
class PlayerRecorder : public PlayerPort, public LookPort {
public:
    // One object serves both slots under a single owner. Code that looks up the player port and
    // code that looks up the look port thus end in the same record.
    void attach(engine::Component& owner)
    {
        GamePorts::current().player.attach(*this, owner);
        GamePorts::current().look.attach(*this, owner);
    }
    // Empties both slots on behalf of the owner, so pass the component that was given to attach().
    void detach(const engine::Component& owner)
    {
        GamePorts::current().player.detach(owner);
        GamePorts::current().look.detach(owner);
    }

    bool isStandingNow() const override { return true; }
    void SwitchStandUp() override {}
    void DropItem() override {}
    void Shoot() override {}
    void OnUseCurrentItem() override {}
    PuzleItemName carriedItemNow() const override { return PuzleItemName::NONE; }
    engine::Ref<engine::Object> carriedItemObjectNow() const override { return {}; }
    bool isOnCarNow() const override { return false; }
    bool knowsEnemyChasingNow() const override { return false; }
    void SetCanMove(bool can) override { canMove = can; }
    void SetMoverEnabled(bool) override {}
    void PlaceEyesAt(const engine::Vector3&) override {}
    engine::Ref<engine::Object> mainCameraNow() const override { return {}; }
    void SetViewDistance(float farClipPlane) override { viewDistances.push_back(farClipPlane); }
    void InitializeOnStartGame() override { calls.emplace_back("InitializeOnStartGame"); }
    void SetCanLook(bool can) override { canLook = can; }
    void ReadyLook() override { calls.emplace_back("ReadyLook"); }
    void SwitchOffLook() override { calls.emplace_back("SwitchOffLook"); }
    // The recorded text differs from the method's name, so expectations have to use
    // "UpdateLookSensibility".
    void UpdateSensibility() override { calls.emplace_back("UpdateLookSensibility"); }
    void OnEndAnimationAction(const engine::Transform&) override {}

    std::vector<std::string> calls;
    // Holds each distance in the order received, so a repeated or restored value shows up as its
    // own entry.
    std::vector<float> viewDistances;
    // Both flags start true and hold only the last value set. A test that expects true after some
    // action proves little unless it has seen false in between.
    bool canMove = true;
    bool canLook = true;
};

// The items' side: records the level's calls; the items named ready count
// as ready for the cemetery.
class ItemsRecorder : public ItemsPort {
public:
    // The flag is folded into the entry's text: true gives "InitializeFirst", false gives
    // "Initialize".
    void InitializeLevel(bool firstTime) override
    {
        calls.emplace_back(firstTime ? "InitializeFirst" : "Initialize");
    }
    void FinishGameplayScene() override { calls.emplace_back("FinishGameplayScene"); }
    void OnGameplaySceneClosed() override { calls.emplace_back("OnGameplaySceneClosed"); }
    void ResetData() override { calls.emplace_back("ResetData"); }
    PuzleItemName itemNameNow(const PuzleItemBehaviour&) const override { return PuzleItemName::NONE; }
    // With `ready` left empty, no item is ready; the test adds names to it before the level asks.
    bool readyForTheCemeteryNow(PuzleItemName name) const override
    {
        return std::find(ready.begin(), ready.end(), name) != ready.end();
    }
    // A name missing from `objects` gives an empty reference, and the lookup adds no entry to the
    // map.
    engine::Ref<engine::Object> puzleItemObjectNow(PuzleItemName name) const override
    {
        const auto found = objects.find(name);
        return found == objects.end() ? engine::Ref<engine::Object>{} : found->second;
    }

    std::vector<std::string> calls;
    std::vector<PuzleItemName> ready;
    // The run's item objects by name, for the van.
    std::map<PuzleItemName, engine::Ref<engine::Object>> objects;
};

} // namespace flowtest
