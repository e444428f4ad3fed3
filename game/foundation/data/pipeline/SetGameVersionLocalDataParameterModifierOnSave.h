#pragma once

#include <string>

#include "game/foundation/data/pipeline/LocalDataParameterModifierOnSave.h"

// Writes the application's version text into a text parameter on each save.
class SetGameVersionLocalDataParameterModifierOnSave : public LocalDataParameterModifierOnSave<std::string> {
public:
    static void describe(engine::TypeBuilder<SetGameVersionLocalDataParameterModifierOnSave>& type);

protected:
    void ModifyParameter() override;
};
