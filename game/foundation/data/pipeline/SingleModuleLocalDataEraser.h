#pragma once

#include <memory>

#include "game/foundation/data/model/ILocalDataModuleManager.h"
#include "game/foundation/data/pipeline/LocalDataEraserBase.h"

// Erases every record of the module manager, in order; a record that fails
// does not keep the others from being erased.
class SingleModuleLocalDataEraser : public LocalDataEraserBase {
public:
    static void describe(engine::TypeBuilder<SingleModuleLocalDataEraser>& type);

    std::shared_ptr<ILocalDataModuleManager> moduleManager;

protected:
    void Erase() override;
};
