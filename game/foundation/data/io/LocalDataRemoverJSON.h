/*
 * Erases the file that LocalDataReaderJSON loads for the same name.
 */
#pragma once

#include "game/foundation/data/io/LocalDataRemoverBase.h"

// Deletes "<module>.json" from the data folder.
class LocalDataRemoverJSON : public LocalDataRemoverBase {
public:
    // Has to equal the reader's EXTENSION, or Erase would aim at another file.
    static constexpr const char* EXTENSION = ".json";

    static void describe(engine::TypeBuilder<LocalDataRemoverJSON>& type);

    bool Erase(const std::string& fileNameOrKey) override;
};
