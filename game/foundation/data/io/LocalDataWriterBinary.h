#pragma once

#include "game/foundation/data/io/LocalDataWriterBase.h"

// Writes "<module>.brimwold" into the data folder, replaced whole or not at
// all. No dirty report and no format marker.
class LocalDataWriterBinary : public LocalDataWriterBase {
public:
    static constexpr const char* EXTENSION = ".brimwold";

    static void describe(engine::TypeBuilder<LocalDataWriterBinary>& type);

    void Save(const LocalSaveData& dataToSave, const std::string& fileNameOrKey) override;
};
