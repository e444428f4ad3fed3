#pragma once

#include <memory>

#include "game/foundation/data/model/ILocalDataModuleManager.h"
#include "game/foundation/data/pipeline/LocalDataLoaderBase.h"

// Loads every record of the module manager, in order. A record read from
// storage replaces the module's record, keeping its own module name when
// that name can be a file name; otherwise the authored name stays.
class SingleModuleLocalDataLoader : public LocalDataLoaderBase {
public:
    static void describe(engine::TypeBuilder<SingleModuleLocalDataLoader>& type);

    std::shared_ptr<ILocalDataModuleManager> moduleManager;

protected:
    void Load() override;
};
