#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/MapData.h"

// The map selection window. Its authored maps name the levels; until the
// interface is built, showing and closing are only recorded.
class SelectMapWindowController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SelectMapWindowController>& type);
    static engine::StaticInstance<SelectMapWindowController> instance;

    void awake() override;
    void onDestroy() override;

    void ShowWindow();
    void CloseWindow();
    // The map whose level has that build index, or none.
    const MapData* GetMapData(int buildIndex) const;

    std::vector<MapData> maps;
    std::vector<std::string> calls;
};
