#pragma once

#include "game/foundation/data/pipeline/LocalDataConsequence.h"

// Once the data has loaded, the saver may save when it is disabled (at quit,
// or when its scene closes): before the load, such a save would write the
// defaults over the files.
class EnableLocalDataSaverOnAfterLoad : public OnAfterLoadLocalDataConsequence {
public:
    static void describe(engine::TypeBuilder<EnableLocalDataSaverOnAfterLoad>& type);

    std::shared_ptr<ILocalDataSaver> saver;

protected:
    void React() override { saver->SetServiceState(true); }
};
