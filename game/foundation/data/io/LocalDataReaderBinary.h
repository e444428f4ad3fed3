#pragma once

#include "game/foundation/data/io/LocalDataReaderBase.h"

// Reads "<module>.brimwold" from the data folder. A file that cannot be read
// or is not a binary module record is moved aside and loads as none.
class LocalDataReaderBinary : public LocalDataReaderBase {
public:
    static constexpr const char* EXTENSION = ".brimwold";

    static void describe(engine::TypeBuilder<LocalDataReaderBinary>& type);

    std::shared_ptr<LocalSaveData> Load(const std::string& fileNameOrKey) override;
};
