#pragma once

#include <memory>

#include "engine/tasks/Task.h"
#include "game/cloud/ICloudSaver.h"
#include "game/cloud/ICloudStorageCallbacks.h"
#include "game/foundation/data/common/ISaveLoadDataIntermediaryService.h"
#include "game/foundation/data/pipeline/ILocalDataSaver.h"
#include "game/foundation/utils/logger/IBLogger.h"

// When cloud storage reports it is ready to save and the local saver is
// dirty, makes one cloud save and clears the dirty flag, whether the cloud
// answered success or failure (a cloud save that fails outright leaves it
// set, and the failure is logged as an unobserved task failure).
class SaveLoadDataIntermediaryService final
    : public ISaveLoadDataIntermediaryService,
      public std::enable_shared_from_this<SaveLoadDataIntermediaryService> {
public:
    SaveLoadDataIntermediaryService(std::shared_ptr<ICloudStorageCallbacks> cloudCallbacks,
                                    std::shared_ptr<ICloudSaver> cloudSaver,
                                    std::shared_ptr<ILocalDataSaver> saveService,
                                    std::shared_ptr<IBLogger> bLogger);

    // Subscribes the cloud-save reaction to the cloud's ready-to-save notification.
    void Initialize() override;

private:
    engine::Task<void> OnCloudSave();

    std::shared_ptr<ICloudStorageCallbacks> cloudCallbacks_;
    std::shared_ptr<ICloudSaver> cloudSaver_;
    std::shared_ptr<ILocalDataSaver> saveService_;
    std::shared_ptr<IBLogger> bLogger_;
};
