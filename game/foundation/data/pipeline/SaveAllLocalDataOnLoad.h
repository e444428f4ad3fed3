#pragma once

#include "game/foundation/data/model/ILocalDataModuleManager.h"
#include "game/foundation/data/pipeline/LocalDataConsequence.h"
#include "game/foundation/data/pipeline/ReadValuesKeeper.h"
#include "game/foundation/data/serializer/ILocalDataSerializer.h"

// After a load: builds every module's table of read values; when the save
// cipher made a new key in this run, saves at once, so the files are
// ciphered under the new key. That save also writes the values read that
// nothing has asked for yet, so the files keep every value they held.
class SaveAllLocalDataOnLoad : public OnLoadLocalDataConsequence {
public:
    static void describe(engine::TypeBuilder<SaveAllLocalDataOnLoad>& type);

    std::shared_ptr<ILocalDataModuleManager> moduleManager;
    std::shared_ptr<ILocalDataSerializer> serializer;
    std::shared_ptr<ILocalDataSaver> saver;

    void onDestroy() override;

protected:
    void React() override;

private:
    ReadValuesKeeper keeper_;
};
