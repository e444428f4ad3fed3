#pragma once

#include <string>

#include "game/foundation/data/model/ILocalDataModuleManager.h"
#include "game/foundation/data/pipeline/LocalDataConsequence.h"
#include "game/foundation/data/serializer/ILocalDataSerializer.h"

// Before a save: rebuilds the lists of one module, named by its authored
// saveDataModuleName (a name no module has is a warning).
class SerializeLocalDataBeforeSave : public OnBeforeSaveLocalDataConsequence {
public:
    static void describe(engine::TypeBuilder<SerializeLocalDataBeforeSave>& type);

    std::string saveDataModuleName;
    std::shared_ptr<ILocalDataModuleManager> moduleManager;
    std::shared_ptr<ILocalDataSerializer> serializer;

protected:
    void React() override;
};
