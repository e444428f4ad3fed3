#pragma once

#include <memory>

#include "game/foundation/data/model/ILocalDataModuleManager.h"
#include "game/foundation/data/pipeline/LocalDataSaverBase.h"

// Writes every record of the module manager, in order; a failed record does
// not keep the others from being written.
class SingleModuleLocalDataSaver : public LocalDataSaverBase {
public:
    static void describe(engine::TypeBuilder<SingleModuleLocalDataSaver>& type);

    std::shared_ptr<ILocalDataModuleManager> moduleManager;

protected:
    void Save() override;
};
