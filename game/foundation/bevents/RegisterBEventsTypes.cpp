/*
 * Makes the B-event components and their installer known to the engine by name. Components and
 * installers live in two separate registries, and the caller supplies both.
 */
#include "game/foundation/bevents/RegisterBEventsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/di/InstallerRegistry.h"
#include "game/foundation/bevents/infrastructure/LogMessageOnAchieveBEvent.h"
#include "game/foundation/bevents/infrastructure/LogMessageOnAchieveBTypedEvent.h"
#include "game/foundation/bevents/infrastructure/LogMessageOnFailBEvent.h"
#include "game/foundation/bevents/infrastructure/SceneAchieveEvents.h"
#include "game/foundation/bevents/installers/BEventsInstaller.h"

void RegisterBEventsTypes(engine::ComponentRegistry& components, engine::InstallerRegistry& installers)
{
    // These strings are given by hand and do not follow a class rename.
    engine::registerComponent<LogMessageOnAchieveBEvent>(components, "LogMessageOnAchieveBEvent");
    engine::registerComponent<LogMessageOnAchieveBTypedEvent>(components, "LogMessageOnAchieveBTypedEvent");
    engine::registerComponent<LogMessageOnFailBEvent>(components, "LogMessageOnFailBEvent");
    engine::registerComponent<SceneAchieveEvents>(components, "SceneAchieveEvents");

    // The installer is no component, so it goes into the other registry.
    engine::registerInstaller<BEventsInstaller>(installers, "BEventsInstaller");
}
