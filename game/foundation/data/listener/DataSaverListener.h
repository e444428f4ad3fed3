#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"
#include "game/foundation/data/listener/ILocalDataSaverListener.h"
#include "game/foundation/data/model/ILocalDataModuleManager.h"
#include "game/foundation/data/model/LocalDataParameterParentAsset.h"
#include "game/foundation/data/pipeline/ILocalDataLoader.h"
#include "game/foundation/data/pipeline/ILocalDataSaver.h"
#include "game/foundation/utils/logger/IBLogger.h"

// Binds local parameters once the local data has loaded: at the first load
// notification after it woke, it waits delayMs milliseconds of game time
// (none: at once, inside the notification), binds its parent asset (if any)
// to the module and runs Initialized(). Later loads bind nothing again. A
// failure in binding is logged and leaves this listener unbound only.
class DataSaverListener : public engine::Component, public ILocalDataSaverListener {
public:
    static void describe(engine::TypeBuilder<DataSaverListener>& type);

    void awake() override;
    void onDestroy() override;

    void SetParentAsset(std::shared_ptr<LocalDataParameterParentAsset> asset) { parent = std::move(asset); }
    void OnSave();
    bool Bound() const { return bound_; }

    std::shared_ptr<LocalDataParameterParentAsset> parent;
    int delayMs = 0;
    std::shared_ptr<ILocalDataSaver> saver;
    std::shared_ptr<ILocalDataModuleManager> moduleManager;
    std::shared_ptr<ILocalDataLoader> loader;
    std::shared_ptr<IBLogger> logger;

protected:
    virtual void Initialized() = 0;
    // The parent asset's node, or none.
    std::shared_ptr<LocalDataParent> ParentNode() const { return parent ? parent->Data : nullptr; }

private:
    void OnLoaded();
    engine::Task<void> BindAfterDelay();
    void Bind();

    engine::Subscription loadSubscription_;
    bool bound_ = false;
};
