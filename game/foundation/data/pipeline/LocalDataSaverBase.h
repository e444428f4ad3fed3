#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/foundation/data/io/ILocalDataIOWriter.h"
#include "game/foundation/data/pipeline/ILocalDataSaver.h"
#include "game/foundation/utils/logger/IBLogger.h"

// Follows the writer's dirty reports while enabled; when disabled (also at
// quit or when its scene closes) it saves, if it may (SetServiceState) and
// forceSaveOnDisable is set.
class LocalDataSaverBase : public engine::Component, public ILocalDataSaver {
public:
    static void describe(engine::TypeBuilder<LocalDataSaverBase>& type);

    void onEnable() override;
    void onDisable() override;

    bool IsDirty() const override { return isDirty_; }
    void SetIsDirty(bool dirty) override { isDirty_ = dirty; }
    engine::Event<>& OnBeforeSaveEvent() override { return onBeforeSave_; }
    engine::Event<>& OnSaveEvent() override { return onSave_; }
    void SaveLocalData() override;
    void SetServiceState(bool state) override { canSave_ = state; }
    bool CanSave() const { return canSave_; }
    void DoOnDirty(bool flag) { isDirty_ = flag; }

    bool forceSaveOnDisable = true;
    std::shared_ptr<IBLogger> logger;
    std::shared_ptr<ILocalDataIOWriter> writer;

protected:
    // Writes every module.
    virtual void Save() = 0;
    void Save(const LocalSaveData& record);

private:
    engine::Event<> onBeforeSave_;
    engine::Event<> onSave_;
    engine::Subscription dirtySubscription_;
    bool isDirty_ = false;
    bool canSave_ = false;
    bool saving_ = false;
};
