#pragma once

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"

#include <nlohmann/json.hpp>

// Saves the user's data to the cloud.
class ICloudSaver {
public:
    virtual ~ICloudSaver() = default;

    // Runs the before-save subscribers, saves LastDataToBeSaved under the
    // cloud user's id, then runs the success subscribers and answers true, or
    // the failure subscribers and answers false. A failure of the back end's
    // call fails the task.
    virtual engine::Task<bool> SaveData() = 0;

    // The data the next save sends: labels to values or nested maps.
    virtual nlohmann::ordered_json& LastDataToBeSaved() = 0;

    virtual engine::Event<>& OnBeforeSaveEvent() = 0;
    virtual engine::Event<>& OnSaveSuccessEvent() = 0;
    virtual engine::Event<>& OnSaveFailedEvent() = 0;
};
