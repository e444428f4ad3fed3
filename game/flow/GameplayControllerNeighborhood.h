#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/flow/GamePlayController.h"

namespace engine {
class Object;
class TimelineDirector;
} // namespace engine

// The controller of the first level, the player's house and street, where
// every run begins: the intro that opens a run (skippable, under its date
// title), the level's own catch rule (the level starts again, the hut is not
// used), the level's parts of the complete-game sequence and the sequel
// banner.
class GameplayControllerNeighborhood : public GamePlayController {
public:
    static void describe(engine::TypeBuilder<GameplayControllerNeighborhood>& type);

    // The stored int the complete-game window's rate button sets once used.
    static constexpr const char* rateGameKey = "rategame";
    // How long the first part of the final animation plays before the
    // sequence goes on, whatever the timeline's length.
    static constexpr double kFinalFirstPartSeconds = 17.0;
    // Where the last part of the final animation starts in its timeline.
    static constexpr double kFinalLastPartStart = 19.0;

    void OnInitializeGameplay() override;
    void OnStartTutorial() override;
    void SkipIntro() override;
    void OnGetCatchedCustom() override;
    void OnMakePuzleAction(PuzleName puzleName, bool completedNow) override;

    // A run starts in this level: the intro plays.
    void OnStartPlayerAnimation();

    // Routines, also started by name.
    engine::Routine StartPlayerAnimation();
    engine::Routine PlayFinalAnimation();
    engine::Routine ShowSequelBanner();

    // The carried blankets, found among the registered items at each start.
    engine::Ref<engine::Object> mantasItem;
    engine::Ref<engine::Object> room_window;
    // The window cutscene: a skip also ends it.
    engine::Ref<engine::TimelineDirector> startAnimation;
    engine::Ref<engine::TimelineDirector> finalAnimation;
    // The enemy's things, shown only once the game has been completed.
    engine::Ref<engine::Object> vuzItems;
    engine::Ref<engine::TimelineDirector> playerStartAnimation;
    // The camera that takes over at the end of the final animation.
    engine::Ref<engine::Object> finalCamera;

private:
    // The end of the intro: the player plays and the tutorial and the level
    // music start.
    void endIntro();
    // Hides the objects behind the player, look and enemy ports.
    void hideRunCharacters();
    void setMantasItemShown(bool shown);
    void setMapItemShown(bool shown);
};
