#pragma once

#include <memory>

#include "game/foundation/data/model/ILocalDataModuleManager.h"
#include "game/foundation/data/pipeline/LocalDataMergerBase.h"

// Merges into every record of the module manager; exports the first.
class SingleModuleLocalDataMerger : public LocalDataMergerBase {
public:
    static void describe(engine::TypeBuilder<SingleModuleLocalDataMerger>& type);

    engine::Json UpdateLocalDataParametersAndGetDictionary() override;

    std::shared_ptr<ILocalDataModuleManager> moduleManager;

protected:
    void Merge(const engine::Json& data) override;
};
