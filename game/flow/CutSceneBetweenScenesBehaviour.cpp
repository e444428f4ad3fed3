/*
 * Plays one cutscene and then leaves for the next level. SetCutScene picks the cutscene by number
 * and starts PlayCutScene, which waits until near its end or until OnSkipIntro raises the flag,
 * then calls LoadNextScene. That marks the game manager's entry and fades to its level. A cutscene
 * missing from this list or from the manager's falls back to the transition manager's target
 * scene.
 */
#include "game/flow/CutSceneBetweenScenesBehaviour.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/flow/GameManager.h"
#include "game/flow/TransitionManager.h"
#include "game/interface/GameUIManager.h"

namespace {

// The last half second of a cutscene plays under the fade to the level.
constexpr double kPlayedUnderTheFade = 0.5;
constexpr float kFadeOutSeconds = 1.0f;
constexpr float kSkipButtonDelay = 2.0f;

} // namespace

engine::StaticInstance<CutSceneBetweenScenesBehaviour> CutSceneBetweenScenesBehaviour::instance;

void CutSceneBetweenScenesBehaviour::describe(engine::TypeBuilder<CutSceneBetweenScenesBehaviour>& type)
{
    type.field("cutScenes", &CutSceneBetweenScenesBehaviour::cutScenes)
        .method("SetCutScene", &CutSceneBetweenScenesBehaviour::SetCutScene)
        .method("OnSkipIntro", &CutSceneBetweenScenesBehaviour::OnSkipIntro)
        .method("LoadNextScene", &CutSceneBetweenScenesBehaviour::LoadNextScene)
        .routine("PlayCutScene", &CutSceneBetweenScenesBehaviour::PlayCutScene);
}

void CutSceneBetweenScenesBehaviour::awake()
{
    instance.claim(*this);
}

void CutSceneBetweenScenesBehaviour::onDestroy()
{
    instance.release(*this);
}

std::optional<CutScene> CutSceneBetweenScenesBehaviour::GetCutSceneByID(int id) const
{
    for (const CutScene& cutScene : cutScenes) {
        if (cutScene.cutSceneID == id) {
            return cutScene;
        }
    }
    return std::nullopt;
}

void CutSceneBetweenScenesBehaviour::SetCutScene(int cutSceneID)
{
    // Every director's object is switched off first, so that PlayCutScene has only the chosen one
    // to switch on.
    for (const CutScene& cutScene : cutScenes) {
        if (cutScene.cutscene) {
            cutScene.cutscene->object().setActive(false);
        }
    }
    currentScene = GetCutSceneByID(cutSceneID);
    if (!currentScene || !currentScene->cutscene) {
        // Nothing to play: the player goes on rather than stay in this scene.
        const int target = transitionTarget();
        engine::Log::error("no cutscene " + std::to_string(cutSceneID) +
                               " in the cutscene scene: going on to scene " + std::to_string(target),
                           object().path());
        // An entry found without a director would otherwise remain as the current cutscene.
        currentScene.reset();
        fadeOutTo(target);
        return;
    }
    engine::Log::info("between-level cutscene " + std::to_string(cutSceneID) + " plays", object().name());
    startRoutine("PlayCutScene");
}

engine::Routine CutSceneBetweenScenesBehaviour::PlayCutScene()
{
    // SetCutScene starts this routine only after checking both the current cutscene and its
    // director.
    engine::Ref<engine::TimelineDirector> director = currentScene->cutscene;
    director->object().setActive(true);
    director->play();
    if (GameUIManager::instance) {
        GameUIManager::instance->ShowSkipButton(kSkipButtonDelay);
    }
    // A 12 s cutscene goes on at 11.5 s.
    const double goOnAt = director->duration() - kPlayedUnderTheFade;
    // The reference is tested again each frame because the director may be destroyed while the
    // routine waits. A director that stops early also ends the wait.
    while (director && director->isPlaying() && director->time() < goOnAt && !skipIntro) {
        co_await engine::wait::nextFrame();
    }
    // A skip jumps to the point where an unskipped run would go on, so the fade covers the same
    // last half second in both cases.
    if (director && skipIntro) {
        director->setTime(goOnAt);
        co_await engine::wait::nextFrame();
    }
    LoadNextScene();
}

void CutSceneBetweenScenesBehaviour::OnSkipIntro()
{
    skipIntro = true;
}

void CutSceneBetweenScenesBehaviour::LoadNextScene()
{
    GameManager* manager = GameManager::instance.get();
    // Points into the manager's own list, so that setting completed below changes the manager's
    // entry and not a copy.
    BetweenCutScene* entry = nullptr;
    if (manager && currentScene) {
        for (BetweenCutScene& cutScene : manager->cutScenes) {
            if (cutScene.cutSceneID == currentScene->cutSceneID) {
                entry = &cutScene;
                break;
            }
        }
    }
    if (!entry) {
        const int target = transitionTarget();
        engine::Log::error("the game manager has no entry for this cutscene: going on to scene " +
                               std::to_string(target),
                           object().path());
        fadeOutTo(target);
        return;
    }
    // Marked before the fade begins, so the entry is already recorded as played when the scene
    // changes.
    entry->completed = true;
    fadeOutTo(manager->GetSceneID(entry->to));
}

int CutSceneBetweenScenesBehaviour::transitionTarget() const
{
    // With no transition manager the result is -1, which fadeOutTo turns into an error instead of
    // a fade.
    return TransitionManager::instance ? TransitionManager::instance->targetScene : -1;
}

void CutSceneBetweenScenesBehaviour::fadeOutTo(int buildIndex)
{
    if (TransitionManager::instance && buildIndex >= 0) {
        TransitionManager::instance->FadeOut(buildIndex, kFadeOutSeconds);
    } else {
        engine::Log::error("no transition to leave the cutscene scene with", object().path());
    }
}
