/*
 * Fixes the order of a load for derived classes: LoadLocalData raises the before-load event, runs
 * the pure virtual Load(), then raises the load and after-load events. A derived Load() decides
 * which records to fetch and can use the overload taking a record, which asks reader for one
 * module by name.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/foundation/data/io/ILocalDataIOReader.h"
#include "game/foundation/data/pipeline/ILocalDataLoader.h"
#include "game/foundation/utils/logger/IBLogger.h"

class LocalDataLoaderBase : public engine::Component, public ILocalDataLoader {
public:
    static void describe(engine::TypeBuilder<LocalDataLoaderBase>& type);

    engine::Event<>& OnBeforeLoadEvent() override { return onBeforeLoad_; }
    engine::Event<>& OnLoadEvent() override { return onLoad_; }
    engine::Event<>& OnAfterLoadEvent() override { return onAfterLoad_; }
    void LoadLocalData() override;

    std::shared_ptr<IBLogger> logger;
    std::shared_ptr<ILocalDataIOReader> reader;

protected:
    // Reads every module.
    virtual void Load() = 0;
    // The record stored under the record's module name, or none.
    std::shared_ptr<LocalSaveData> Load(const LocalSaveData& record);

private:
    engine::Event<> onBeforeLoad_;
    engine::Event<> onLoad_;
    engine::Event<> onAfterLoad_;
};
