#pragma once

#include "game/foundation/data/io/LocalDataReaderBase.h"

// Reads the record kept as a stored-preference string under the module's
// name. Completion is reported before the text is parsed; a text that is
// not a record is moved aside to the key "<name>.unreadable.N" and loads as
// none.
class LocalDataReaderPrefs : public LocalDataReaderBase {
public:
    static void describe(engine::TypeBuilder<LocalDataReaderPrefs>& type);

    std::shared_ptr<LocalSaveData> Load(const std::string& fileNameOrKey) override;
};
