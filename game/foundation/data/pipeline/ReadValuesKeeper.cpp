#include "game/foundation/data/pipeline/ReadValuesKeeper.h"

void ReadValuesKeeper::keepInNextSave(std::shared_ptr<ILocalDataSaver> saver,
                                      std::vector<std::shared_ptr<LocalSaveData>> records)
{
    cancel();
    saver_ = std::move(saver);
    records_ = std::move(records);
    // The save notification comes after every before-save step, so the lists
    // are already rebuilt from the registries when this runs.
    subscription_ = saver_->OnSaveEvent().subscribe([this] {
        addReadValues();
        cancel();
    });
}

void ReadValuesKeeper::cancel()
{
    if (saver_) {
        saver_->OnSaveEvent().unsubscribe(subscription_);
    }
    saver_.reset();
    records_.clear();
}

void ReadValuesKeeper::addReadValues()
{
    for (const std::shared_ptr<LocalSaveData>& record : records_) {
        record->serializedData.AddReadDataNotInLists();
    }
}
