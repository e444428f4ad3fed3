#include "game/foundation/data/pipeline/LocalDataSaverBase.h"

#include "engine/base/Log.h"
#include "engine/core/TypeBuilder.h"

void LocalDataSaverBase::describe(engine::TypeBuilder<LocalDataSaverBase>& type)
{
    type.field("forceSaveOnDisable", &LocalDataSaverBase::forceSaveOnDisable)
        .inject(&LocalDataSaverBase::logger)
        .inject(&LocalDataSaverBase::writer)
        .method("SetServiceState", &LocalDataSaverBase::SetServiceState);
}

void LocalDataSaverBase::onEnable()
{
    // No owner: the save made when disabled still hears the writer's report.
    dirtySubscription_ = writer->OnIsDirty().subscribe([this](bool changed) { DoOnDirty(changed); });
}

void LocalDataSaverBase::onDisable()
{
    if (canSave_ && forceSaveOnDisable) {
        try {
            SaveLocalData();
        } catch (...) {
            writer->OnIsDirty().unsubscribe(dirtySubscription_);
            throw;
        }
    }
    writer->OnIsDirty().unsubscribe(dirtySubscription_);
}

void LocalDataSaverBase::SaveLocalData()
{
    // A save asked for from inside a save (a notification, a load the save
    // started) would only write what the running save writes after it.
    if (saving_) {
        engine::Log::info("A save was asked for while one runs; the running save writes the data");
        return;
    }
    saving_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{saving_};
    logger->LogWithTitle("LOCAL SAVE", "Save data", LoggerColor::WHITE);
    onBeforeSave_.raise();
    onSave_.raise();
    Save();
}

void LocalDataSaverBase::Save(const LocalSaveData& record)
{
    writer->Save(record, record.saveDataModuleName);
}
