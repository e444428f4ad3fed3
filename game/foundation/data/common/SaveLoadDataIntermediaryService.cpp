#include "game/foundation/data/common/SaveLoadDataIntermediaryService.h"

SaveLoadDataIntermediaryService::SaveLoadDataIntermediaryService(
    std::shared_ptr<ICloudStorageCallbacks> cloudCallbacks, std::shared_ptr<ICloudSaver> cloudSaver,
    std::shared_ptr<ILocalDataSaver> saveService, std::shared_ptr<IBLogger> bLogger)
    : cloudCallbacks_(std::move(cloudCallbacks)), cloudSaver_(std::move(cloudSaver)),
      saveService_(std::move(saveService)), bLogger_(std::move(bLogger))
{
}

void SaveLoadDataIntermediaryService::Initialize()
{
    // A weak hold: the notification must not keep the service alive, and a
    // service gone by then does nothing.
    std::weak_ptr<SaveLoadDataIntermediaryService> self = weak_from_this();
    cloudCallbacks_->OnReadyToSaveEvent().subscribe([self] {
        if (const auto service = self.lock()) {
            service->OnCloudSave().forget();
        }
    });
}

engine::Task<void> SaveLoadDataIntermediaryService::OnCloudSave()
{
    // Held for the whole cloud save, which may end after every other owner let go.
    const std::shared_ptr<SaveLoadDataIntermediaryService> keep = shared_from_this();
    bLogger_->LogWithTitle("SAVE LOAD INTERMEDIARY", "OnCloudSave", LoggerColor::GREEN);
    if (!saveService_->IsDirty()) {
        co_return;
    }
    bLogger_->LogWithTitle("SAVE LOAD INTERMEDIARY", "OnCloudSave - Is Dirty", LoggerColor::GREEN);
    static_cast<void>(co_await cloudSaver_->SaveData());
    saveService_->SetIsDirty(false);
}
