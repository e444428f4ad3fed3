#pragma once

#include "game/foundation/data/io/LocalDataWriterBase.h"

// Keeps the record as pretty-printed JSON, never ciphered, in a stored
// preference named after the module.
class LocalDataWriterPrefs : public LocalDataWriterBase {
public:
    static void describe(engine::TypeBuilder<LocalDataWriterPrefs>& type);

    void Save(const LocalSaveData& dataToSave, const std::string& fileNameOrKey) override;
};
