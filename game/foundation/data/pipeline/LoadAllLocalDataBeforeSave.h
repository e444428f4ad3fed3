#pragma once

#include "game/foundation/data/model/ILocalDataModuleManager.h"
#include "game/foundation/data/pipeline/LocalDataConsequence.h"
#include "game/foundation/data/serializer/ILocalDataSerializer.h"
#include "game/foundation/utils/logger/IBLogger.h"

// Before a save: loads first when the data is neither initialised nor
// loaded yet, then rebuilds every module's lists from its registry.
class LoadAllLocalDataBeforeSave : public OnBeforeSaveLocalDataConsequence {
public:
    static void describe(engine::TypeBuilder<LoadAllLocalDataBeforeSave>& type);

    void awake() override;
    void onDestroy() override;

    std::shared_ptr<ILocalDataInitializer> initializer;
    std::shared_ptr<ILocalDataLoader> loader;
    std::shared_ptr<ILocalDataModuleManager> moduleManager;
    std::shared_ptr<ILocalDataSerializer> serializer;
    std::shared_ptr<IBLogger> logger;

protected:
    void React() override;

private:
    engine::Subscription loadSubscription_;
    bool loaded_ = false;
};
