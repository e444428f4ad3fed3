#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/TutorialPort.h"

// One step of the tutorial (authored): what the player is to do, whether he
// did it, whether it starts as soon as the step before it ends, and the
// translation key of its message.
struct TutorialStep {
    TutorialStepName stepName = TutorialStepName::LOOK_AROUND;
    bool completed = false;
    bool autoStart = true;
    std::string messageKey;
};

// Authored as {"stepName": "OPEN_WINDOW", "autoStart": true, "messageKey": "tutorial_message_02"}.
template <>
struct engine::FieldCodec<TutorialStep> {
    static void assign(TutorialStep& target, const Json& value, FieldReader& reader);
};

// Leads a first run through the first level and its first journey: the
// authored steps play one after the other, each announced by its message;
// the game's pieces end a step when the player has done it, and the next
// one is prepared and announced. It lives for the whole run, so the step
// reached carries into the next level. Once the last step has ended the
// tutorial is at no step: it answers none and refuses every step.
class TutorialController : public engine::Component, public TutorialPort {
public:
    static void describe(engine::TypeBuilder<TutorialController>& type);
    static engine::StaticInstance<TutorialController> instance;

    void awake() override;
    void onDestroy() override;

    // Starts, or resumes, the tutorial at its current step.
    void OnStartTutorial();
    // Prepares the step and announces it.
    void OnStartStep(TutorialStepName step);
    void OnEndStep(TutorialStepName step) override;
    void OnFinishSceneTutorial();
    void OnFinishTutorial();
    // The run is over: every step undone, back at the first.
    void ResetData();

    // The step being played; none once the tutorial has ended.
    const TutorialStep* currentStep() const;
    std::optional<TutorialStepName> currentStepNameNow() const override;

    std::vector<TutorialStep> steps;
    int currentStepID = 0;

private:
    void prepare(TutorialStepName step);
    void close(const TutorialStep& step);
    void announce(const TutorialStep& step);
};
