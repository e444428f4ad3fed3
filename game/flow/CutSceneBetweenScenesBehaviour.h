#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/flow/CutScene.h"

// The player of the cutscene scene: it plays the one cutscene the
// transition asks for, offers its skip after 2 s and, half a second before
// the cutscene's end (at once when skipped), marks the game manager's entry
// played and fades out to the level the entry goes to.
class CutSceneBetweenScenesBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CutSceneBetweenScenesBehaviour>& type);
    static engine::StaticInstance<CutSceneBetweenScenesBehaviour> instance;

    void awake() override;
    void onDestroy() override;

    // A number missing from the list is an error, and the scene fades out to
    // the transition's target at once.
    void SetCutScene(int cutSceneID);
    std::optional<CutScene> GetCutSceneByID(int id) const;
    void OnSkipIntro();
    void LoadNextScene();

    std::vector<CutScene> cutScenes;
    std::optional<CutScene> currentScene;
    bool skipIntro = false;

private:
    engine::Routine PlayCutScene();
    // Out of the cutscene scene to that build index.
    void fadeOutTo(int buildIndex);
    // Where the transition was going when it passed through this scene.
    int transitionTarget() const;
};
