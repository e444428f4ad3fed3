/*
 * Ties a load to one module's data, using the manager, serializer and saver declared below.
 */
#pragma once

#include <string>

#include "game/foundation/data/model/ILocalDataModuleManager.h"
#include "game/foundation/data/pipeline/LocalDataConsequence.h"
#include "game/foundation/data/pipeline/ReadValuesKeeper.h"
#include "game/foundation/data/serializer/ILocalDataSerializer.h"

// As SaveAllLocalDataOnLoad, for the one module named by its authored
// saveDataModuleName.
class SaveLocalDataOnLoad : public OnLoadLocalDataConsequence {
public:
    static void describe(engine::TypeBuilder<SaveLocalDataOnLoad>& type);

    std::string saveDataModuleName;
    std::shared_ptr<ILocalDataModuleManager> moduleManager;
    std::shared_ptr<ILocalDataSerializer> serializer;
    std::shared_ptr<ILocalDataSaver> saver;

    void onDestroy() override;

protected:
    void React() override;

private:
    // While a save is pending, the keeper's subscription captures the keeper's own address and its
    // destructor does not cancel it, so cancel() must run before this component goes away.
    ReadValuesKeeper keeper_;
};
