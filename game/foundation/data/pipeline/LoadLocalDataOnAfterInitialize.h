#pragma once

#include "game/foundation/data/pipeline/LocalDataConsequence.h"

// Loads the local data once it is initialised.
class LoadLocalDataOnAfterInitialize : public OnAfterInitializeConsequence {
public:
    static void describe(engine::TypeBuilder<LoadLocalDataOnAfterInitialize>& type);

    std::shared_ptr<ILocalDataLoader> loader;

protected:
    void React() override { loader->LoadLocalData(); }
};
