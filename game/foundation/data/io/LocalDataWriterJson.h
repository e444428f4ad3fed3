#pragma once

#include <optional>
#include <string>

#include "game/foundation/data/io/LocalDataWriterBase.h"

// Writes "<module>.json" into the data folder: the record as pretty-printed
// JSON, ciphered and Base64-encoded when `encrypt` is on. The file is
// replaced whole or not at all. Each save reports whether its text differs
// from this writer's previous one (whatever module that was), sets the
// stored integer "DontCheckLegacyData" to 1 and reports completion.
class LocalDataWriterJson : public LocalDataWriterBase {
public:
    static constexpr const char* EXTENSION = ".json";
    static constexpr const char* kCurrentFormatMarker = "DontCheckLegacyData";

    static void describe(engine::TypeBuilder<LocalDataWriterJson>& type);

    void Save(const LocalSaveData& dataToSave, const std::string& fileNameOrKey) override;
    void SaveJson(const std::string& text, const std::string& fileNameOrKey);

    bool encrypt = true;

private:
    std::optional<std::string> prevJson_;
};
