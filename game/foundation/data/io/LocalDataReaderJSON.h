#pragma once

#include <memory>
#include <string>

#include "game/foundation/data/io/LocalDataReaderBase.h"

// Reads "<module>.json" from the data folder: deciphered when `encrypt` is on
// (a text that does not decipher is taken as it is, so a plain file still
// loads), cut after its last "}" (which drops the cipher's padding), then
// parsed. A file that cannot be read or parsed is moved aside and loads as
// none; an empty file loads as none and stays.
class LocalDataReaderJSON : public LocalDataReaderBase {
public:
    static constexpr const char* EXTENSION = ".json";

    static void describe(engine::TypeBuilder<LocalDataReaderJSON>& type);

    std::shared_ptr<LocalSaveData> Load(const std::string& fileNameOrKey) override;

    // The text up to and including its last "}"; empty without one.
    static std::string CutAfterLastBrace(const std::string& text);

    bool encrypt = true;

protected:
    // Text to record: none for the empty text; a text that is not a record
    // throws LocalSaveDataFormatError.
    virtual std::shared_ptr<LocalSaveData> GetDataFromJSON(const std::string& text);
};
