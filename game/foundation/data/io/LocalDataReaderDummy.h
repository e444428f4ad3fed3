#pragma once

#include "game/foundation/data/io/LocalDataReaderBase.h"

// Loads nothing: each call writes one error line and raises no event.
class LocalDataReaderDummy : public LocalDataReaderBase {
public:
    static void describe(engine::TypeBuilder<LocalDataReaderDummy>& type);

    std::shared_ptr<LocalSaveData> Load(const std::string& fileNameOrKey) override;
};
