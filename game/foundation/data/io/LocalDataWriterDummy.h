#pragma once

#include "game/foundation/data/io/LocalDataWriterBase.h"

// Stores nothing: each call writes one error line and raises no event.
class LocalDataWriterDummy : public LocalDataWriterBase {
public:
    static void describe(engine::TypeBuilder<LocalDataWriterDummy>& type);

    void Save(const LocalSaveData& dataToSave, const std::string& fileNameOrKey) override;
};
