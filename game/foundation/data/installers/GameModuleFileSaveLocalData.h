#pragma once

#include "game/foundation/data/installers/GameModuleFileSave.h"

// The save files' back-ends, then the local data: its module, serializer and
// the five services of its pipeline, each from its template under the
// content folder, made when the context is built.
class GameModuleFileSaveLocalData final : public GameModuleFileSave {
public:
    static constexpr const char* kModuleTemplate = "templates/foundation/data/module.json";
    static constexpr const char* kSerializerTemplate = "templates/foundation/data/serializer.json";
    static constexpr const char* kInitializerTemplate = "templates/foundation/data/initializer.json";
    static constexpr const char* kEraserTemplate = "templates/foundation/data/eraser.json";
    static constexpr const char* kLoaderTemplate = "templates/foundation/data/loader.json";
    static constexpr const char* kSaverTemplate = "templates/foundation/data/saver.json";
    static constexpr const char* kMergerTemplate = "templates/foundation/data/merger.json";

    void installBindings(engine::Container& container) override;
};
