#pragma once

#include <string>

#include "game/foundation/data/model/ILocalDataModuleManager.h"
#include "game/foundation/data/pipeline/LocalDataConsequence.h"
#include "game/foundation/data/serializer/ILocalDataSerializer.h"

// A before-save step: flattens the module named by its authored
// saveDataModuleName into its lists (a name no module has is a warning).
class SerializeDataOnBeforeSave : public OnBeforeSaveLocalDataConsequence {
public:
    static void describe(engine::TypeBuilder<SerializeDataOnBeforeSave>& type);

    std::string saveDataModuleName;
    std::shared_ptr<ILocalDataModuleManager> moduleManager;
    std::shared_ptr<ILocalDataSerializer> localDataSerializer;

protected:
    void React() override { DoOnBeforeSaveConsequence(); }
    void DoOnBeforeSaveConsequence();
};
