#pragma once

#include "game/foundation/data/pipeline/LocalDataParameterModifierOnSave.h"

// Counts saves: adds 1 to an int parameter on each save.
class AddToLocalDataParameterModifierOnSave : public LocalDataParameterModifierOnSave<int> {
public:
    static void describe(engine::TypeBuilder<AddToLocalDataParameterModifierOnSave>& type);

protected:
    void ModifyParameter() override;
};
