/*
 * Connects the change callback of the float parameter base to the saver, so each notified change
 * triggers a save at once, with no delay or grouping.
 */
#pragma once

#include "game/foundation/data/listener/DOOnLocalDataParameterChanged.h"
#include "game/foundation/data/pipeline/ILocalDataSaver.h"

// Saves every module each time its float parameter changes.
class DOSaveLocalDataOnLocalDataFloatParameterChanged : public DOOnLocalDataFloatParameterChanged {
public:
    static void describe(engine::TypeBuilder<DOSaveLocalDataOnLocalDataFloatParameterChanged>& type);

    // Must be set before the first change arrives, because the callback uses it directly.
    std::shared_ptr<ILocalDataSaver> saver;

protected:
    void DOOnChangeParameterAssetValue() override { saver->SaveLocalData(); }
};
