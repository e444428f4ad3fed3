#pragma once

#include "game/foundation/data/listener/DataSaverListener.h"

// Builds a small nested tree under its parent asset's node: Chapters, then
// Chapter_0, then Levels.
class TestDataSaverListener : public DataSaverListener {
public:
    static void describe(engine::TypeBuilder<TestDataSaverListener>& type);

    std::shared_ptr<LocalDataParent> chaptersParent;
    std::shared_ptr<LocalDataParent> chapterParent;
    std::shared_ptr<LocalDataParent> levelsParent;

protected:
    void Initialized() override;
};
