#pragma once

#include "game/foundation/data/pipeline/LocalDataConsequence.h"

// After an erase the saver may no longer save when it is disabled, so the
// erased data is not written back at quit.
class DisableLocalDataSaverOnErase : public OnEraseConsequence {
public:
    static void describe(engine::TypeBuilder<DisableLocalDataSaverOnErase>& type);

    std::shared_ptr<ILocalDataSaver> saver;

protected:
    void React() override { saver->SetServiceState(false); }
};
