#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/HintRecordPorts.h"
#include "game/world/puzzles/GamePuzle.h"

// The puzzles of the run, each solved or not. Progress lives in memory only;
// a new run or the menu resets it. Kept across scene loads; the last to wake
// owns the instance.
class PuzlesManager : public engine::Component, public PuzleRecordsPort {
public:
    static void describe(engine::TypeBuilder<PuzlesManager>& type);
    static engine::StaticInstance<PuzlesManager> instance;

    void awake() override;
    void onDestroy() override;

    // Run
    void OnStartGame();
    void ResetData();

    // Records: the first of that name in any level; none when there is none.
    GamePuzle* GetPuzleData(PuzleName name);
    bool IsCompleted(PuzleName name) const;
    // Completes the puzzle only when it belongs to the level being played.
    void OnCompletePuzle(PuzleName pName);

    // Hint triggers of the levels
    void OnEnterPuzleTrigger(PuzleName pName);
    void OnLeavePuzleTrigger(PuzleName pName);

    // What the hint window reads of the records
    std::optional<PuzleRecordFacts> puzleRecordNow(PuzleName name) const override;
    PuzleName playerNearPuzleNow() const override { return playerNearPuzle; }

    std::vector<GamePuzle> puzles;
    PuzleName playerNearPuzle = PuzleName::NONE;

private:
    GameScene currentScene() const;
};
