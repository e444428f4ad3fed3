#pragma once

#include "engine/di/Installer.h"

// Binds the save files' reader, writer and remover, each from its template
// under the content folder, made when the context is built.
class GameModuleFileSave : public engine::Installer {
public:
    static constexpr const char* kReaderTemplate = "templates/foundation/data/reader.json";
    static constexpr const char* kWriterTemplate = "templates/foundation/data/writer.json";
    static constexpr const char* kRemoverTemplate = "templates/foundation/data/remover.json";

    void installBindings(engine::Container& container) override;
};
