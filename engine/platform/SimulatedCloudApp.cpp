/*
 * Answers the dependency check from the emulator's settings, and lets that answer, not the call,
 * set the ready flag.
 */
#include "engine/platform/SimulatedCloudApp.h"

#include "engine/base/Log.h"

namespace engine {

SimulatedCloudApp::SimulatedCloudApp(std::shared_ptr<CloudEmulatorSettings> settings,
                                     std::shared_ptr<CloudEmulatorAnswers> answers)
    : settings_(std::move(settings)), answers_(std::move(answers))
{
}

Task<CloudDependencyStatus> SimulatedCloudApp::checkAndFixDependencies()
{
    Log::info("cloud emulator: dependency check");
    // Copied at the call, so a settings change during the delay does not alter this answer.
    const CloudDependencyStatus status = settings_->dependencyStatus;
    return answers_->after<CloudDependencyStatus>(settings_->dependencyDelay, [this, status] {
        Log::info("cloud emulator: dependencies " + cloudDependencyStatusName(status));
        // Set on each answer: a later check with another status clears it again.
        ready_ = status == CloudDependencyStatus::Available;
        return status;
    });
}

} // namespace engine
