#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/MapData.h"
#include "game/interface/MapLocations.h"
#include "game/shared/GameFlowTypes.h"

namespace engine {
class Object;
class Text;
} // namespace engine
class MapSelectionItemBehaviour;
class MapSelectionPort;
class ScrollController;

// The map selection window: it lists the game's locations, marks the one
// the player is in, shows the lives left and sends the player to the
// location picked (MapPicked). Its records come from the shared locations
// asset (MapLocations), each authored here with its entry in the window;
// a record authored with its own keys keeps them. The list centres on the
// current location when the window opens.
class SelectMapWindowController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SelectMapWindowController>& type);
    static engine::StaticInstance<SelectMapWindowController> instance;

    // The neighbourhood: going back there ends the game.
    static constexpr GameScene kNeighbourhoodScene = GameScene::BARRIO;

    void awake() override;
    void onDestroy() override;

    void ShowWindow();
    void CloseWindow();
    bool isShown() const;
    // True when the window closed, false when the pick was refused and the
    // window stays open.
    bool ClickedMapItem(const engine::Ref<engine::Object>& obj);
    void OnSelectItem(const MapSelectionItemBehaviour& selected);
    void OnSelectItem(const MapData& selected);

    // The shared record of the location with that build index (the scene
    // table's location: the menu and the scenes that are no game scene read
    // as the neighbourhood), in any scene, with or without a window. None
    // when the location has no record.
    static const MapData* GetMapData(int buildIndex);
    const MapData* GetMapDataOfScene(GameScene gameScene) const;
    // The icons of the entry's record; empty when it has none.
    std::string GetSelectedSprite(const MapSelectionItemBehaviour& item) const;
    std::string GetNotSelectedSprite(const MapSelectionItemBehaviour& item) const;

    std::vector<MapData> mapDataItems;
    engine::Ref<engine::Object> window;
    engine::Ref<engine::Text> lifesCountText;
    // The locations asset the records are completed from.
    std::string locations = MapLocations::kSharedAsset;
    // The list's scrolling; optional.
    engine::Ref<ScrollController> scrollController;

private:
    const MapData* recordOf(const MapSelectionItemBehaviour& item) const;
    // The gameplay side, or a warning naming what it was wanted for.
    MapSelectionPort* gameplay(const char* forWhat) const;
    // Sends the player to the game scene picked, when there is a gameplay side.
    void pick(GameScene scene, bool completesGame) const;
    void unselectAll();
    // Fills the names, description and icons a record leaves out from the
    // locations asset's record of its scene.
    void completeFromLocations();
    void focusOnEntries();
    // A pick that the window cannot take: logged, and the window stays open.
    bool refuseBrokenPick(const std::string& error);
};
