#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PortSlot.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/MapData.h"

namespace engine {
class Object;
class Runtime;
class Text;
} // namespace engine
class MapSelectionItemBehaviour;

// What the map window needs of the game it is shown in: the run's lives and
// level, whether the player carries the spare keys, the game's completion
// and the journey to a chosen location.
class MapSelectionGameplay {
public:
    virtual ~MapSelectionGameplay() = default;

    virtual int currentLifes() const = 0;
    virtual GameScene currentScene() const = 0;
    virtual bool carriesSpareKeys() const = 0;
    virtual void completeGame() = 0;
    virtual void travelTo(GameScene scene) = 0;
};

// The gameplay side the window talks to, one per runtime: the level's
// gameplay controller attaches it when it wakes and detaches it when it
// goes; it reads empty once its owner is gone.
class MapSelectionLink : public engine::PortSlot<MapSelectionGameplay> {
public:
    explicit MapSelectionLink(engine::Runtime& /*runtime*/) {}
    static MapSelectionLink& current();
};

// The map selection window: it lists the game's locations, marks the one
// the player is in, shows the lives left and sends the player to the
// location picked. Its records are also the game's table of location names.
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

    // The record of the location with that build index (the scene table's
    // location: the menu and the scenes that are no game scene read as the
    // neighbourhood). None when the location has no record.
    const MapData* GetMapData(int buildIndex) const;
    const MapData* GetMapDataOfScene(GameScene gameScene) const;
    // The icons of the entry's record; empty when it has none.
    std::string GetSelectedSprite(const MapSelectionItemBehaviour& item) const;
    std::string GetNotSelectedSprite(const MapSelectionItemBehaviour& item) const;

    std::vector<MapData> mapDataItems;
    engine::Ref<engine::Object> window;
    engine::Ref<engine::Text> lifesCountText;

private:
    const MapData* recordOf(const MapSelectionItemBehaviour& item) const;
    // The gameplay side, or a warning naming what it was wanted for.
    MapSelectionGameplay* gameplay(const char* forWhat) const;
    void unselectAll();
    // A pick that the window cannot take: logged, and the window stays open.
    bool refuseBrokenPick(const std::string& error);
};
