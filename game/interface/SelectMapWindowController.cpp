/*
 * Runs the map window: it completes the authored map records from the shared locations, shows
 * where the player is, and turns a chosen entry into a mapPicked event. Both ClickedMapItem and
 * OnSelectItem end in pick, which only raises the event; the journey itself is not made here.
 * Gameplay is reached through a port that may be null, in which case the window still opens, with
 * zero lives and nothing selected. The records in mapDataItems link entries to scenes, and awake
 * completes them before the entries are reset.
 */
#include "game/interface/SelectMapWindowController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/interface/MapSelectionItemBehaviour.h"
#include "game/interface/MessagesManager.h"
#include "game/interface/ScrollController.h"
#include "game/shared/GamePorts.h"
#include "game/shared/GameplayEvents.h"
#include "game/shared/LevelScenes.h"

// Only the keys present are written. A text left out stays empty, which lets completeFromLocations
// fill it in later, so a record can be authored with little more than its scene and item.
void engine::FieldCodec<MapData>::assign(MapData& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a map is {\"nameKey\": text, \"scene\": level, \"item\": reference, ...}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "nameKey") {
            FieldCodec<std::string>::assign(target.nameKey, member, reader);
        } else if (key == "descriptionKey") {
            FieldCodec<std::string>::assign(target.descriptionKey, member, reader);
        } else if (key == "scene") {
            FieldCodec<GameScene>::assign(target.scene, member, reader);
        } else if (key == "item") {
            FieldCodec<Ref<MapSelectionItemBehaviour>>::assign(target.item, member, reader);
        } else if (key == "selectedIcon") {
            FieldCodec<std::string>::assign(target.selectedIcon, member, reader);
        } else if (key == "notSelectedIcon") {
            FieldCodec<std::string>::assign(target.notSelectedIcon, member, reader);
        } else {
            reader.fail("unknown map key \"" + key + "\"");
        }
    }
}

// ---------------------------------------------------------------- window

namespace {

constexpr float kNeedKeysMessageSeconds = 10.0f;

} // namespace

engine::StaticInstance<SelectMapWindowController> SelectMapWindowController::instance;

void SelectMapWindowController::describe(engine::TypeBuilder<SelectMapWindowController>& type)
{
    type.field("mapDataItems", &SelectMapWindowController::mapDataItems)
        // The name the records were first authored under.
        .field("maps", &SelectMapWindowController::mapDataItems)
        .field("window", &SelectMapWindowController::window)
        .field("lifesCountText", &SelectMapWindowController::lifesCountText)
        .field("locations", &SelectMapWindowController::locations)
        .field("scrollController", &SelectMapWindowController::scrollController);
}

void SelectMapWindowController::awake()
{
    instance.claim(*this);
    // Comes before unselectAll, so the icons handed out by GetNotSelectedSprite are already
    // complete when the entries are reset.
    completeFromLocations();
    if (mapDataItems.empty()) {
        engine::Log::error("No hay items en la lista de mapas...", object().name());
    }
    // False for an empty list, so a window without any maps logs the first error but not the one
    // about missing entries.
    const bool anyWithoutItem =
        std::any_of(mapDataItems.begin(), mapDataItems.end(), [](const MapData& map) { return !map.item; });
    if (!window) {
        // Without its interface the window is only the table of location
        // names; its records have no entries to show.
        engine::Log::warning("the map window has no window object; its maps only name the locations",
                             object().name());
    } else if (anyWithoutItem) {
        engine::Log::error("Hay algun mapa sin referencia del item", object().name());
    }
    unselectAll();
    focusOnEntries();
}

void SelectMapWindowController::onDestroy()
{
    instance.release(*this);
}

void SelectMapWindowController::ShowWindow()
{
    if (window) {
        window->setActive(true);
    } else {
        engine::Log::warning("the map window has no window object to show", object().name());
    }
    MapSelectionPort* game = gameplay("show the lives and the current location");
    if (lifesCountText) {
        lifesCountText->setText(std::to_string(game ? game->currentLifesNow() : 0));
    }
    // Done before the null test below, so an entry selected earlier does not stay selected when
    // there is no gameplay.
    unselectAll();
    if (!game) {
        return;
    }
    // A current scene with no record, or a record with no entry, leaves nothing selected and the
    // list where it was.
    const MapData* current = GetMapDataOfScene(game->currentSceneNow());
    if (current && current->item) {
        current->item->OnSelect();
        if (scrollController) {
            scrollController->CenterOn(current->item->object());
        }
    }
}

void SelectMapWindowController::CloseWindow()
{
    if (window) {
        window->setActive(false);
    }
}

bool SelectMapWindowController::isShown() const
{
    return window && window->activeSelf();
}

// Returns true only once the pick has been passed on and the window closed; every refusal returns
// false and leaves the window open.
bool SelectMapWindowController::ClickedMapItem(const engine::Ref<engine::Object>& obj)
{
    if (!obj) {
        return refuseBrokenPick("El item es null");
    }
    const engine::Ref<MapSelectionItemBehaviour> entry = obj->getComponent<MapSelectionItemBehaviour>();
    if (!entry) {
        return refuseBrokenPick("El item no es un botón de map item");
    }
    const MapData* record = recordOf(*entry);
    if (!record) {
        engine::Log::warning("no map record has the entry " + obj->name(), object().name());
        return false;
    }
    const MapSelectionPort* game = gameplay("travel to the location picked");
    if (!game) {
        return false;
    }
    // Only this scene asks for the spare keys. Without them the player gets the message and stays;
    // with them the event carries completesGame as true. Any other scene skips the test and sends
    // false.
    const bool completesGame = record->scene == kNeighbourhoodScene;
    if (completesGame) {
        if (!game->carriesSpareKeysNow()) {
            if (MessagesManager::instance) {
                MessagesManager::instance->ShowLocalizedMessage("message_needcagekey",
                                                                kNeedKeysMessageSeconds);
            } else {
                engine::Log::warning("no message line to ask for the spare keys", object().name());
            }
            return false;
        }
    }
    pick(record->scene, completesGame);
    CloseWindow();
    return true;
}

// Unlike ClickedMapItem, this does not test for spare keys, sends completesGame as false whatever
// the scene, and leaves the window open.
void SelectMapWindowController::OnSelectItem(const MapSelectionItemBehaviour& selected)
{
    if (const MapData* record = recordOf(selected)) {
        pick(record->scene, false);
    } else {
        engine::Log::warning("no map record has the entry " + selected.object().name(), object().name());
    }
}

// Goes through the entry, so the scene picked is that of the first record in mapDataItems holding
// this entry, not necessarily that of the record passed in.
void SelectMapWindowController::OnSelectItem(const MapData& selected)
{
    if (selected.item) {
        OnSelectItem(*selected.item);
    } else {
        engine::Log::warning("the map " + selected.nameKey + " has no entry to pick", object().name());
    }
}

// Turns the build index into a location and looks that up in the shared locations, so it does not
// depend on this window's own records.
const MapData* SelectMapWindowController::GetMapData(int buildIndex)
{
    return MapLocations::current().find(LevelScenes::current().table().locationAt(buildIndex));
}

// Gives the first record with the scene, or null. The pointer leads into mapDataItems and must not
// outlive a change to that vector.
const MapData* SelectMapWindowController::GetMapDataOfScene(GameScene gameScene) const
{
    const auto found = std::find_if(mapDataItems.begin(), mapDataItems.end(),
                                    [gameScene](const MapData& map) { return map.scene == gameScene; });
    return found == mapDataItems.end() ? nullptr : &*found;
}

// An empty result means either that no record has the entry or that its record names no icon.
std::string SelectMapWindowController::GetSelectedSprite(const MapSelectionItemBehaviour& item) const
{
    const MapData* record = recordOf(item);
    return record ? record->selectedIcon : std::string();
}

std::string SelectMapWindowController::GetNotSelectedSprite(const MapSelectionItemBehaviour& item) const
{
    const MapData* record = recordOf(item);
    return record ? record->notSelectedIcon : std::string();
}

// Compares addresses, so only the very same entry matches. A record without an entry holds null
// and can never match.
const MapData* SelectMapWindowController::recordOf(const MapSelectionItemBehaviour& item) const
{
    const auto found = std::find_if(mapDataItems.begin(), mapDataItems.end(),
                                    [&item](const MapData& map) { return map.item.get() == &item; });
    return found == mapDataItems.end() ? nullptr : &*found;
}

// Tests for gameplay itself because OnSelectItem arrives here without having done so; without
// gameplay no event is raised.
void SelectMapWindowController::pick(GameScene scene, bool completesGame) const
{
    if (gameplay("travel to the location picked")) {
        GameplayEvents::current().mapPicked.raise(MapPicked{scene, completesGame});
    }
}

// forWhat completes the warning, as in "no gameplay to travel to the location picked", so it
// should read as a verb phrase.
MapSelectionPort* SelectMapWindowController::gameplay(const char* forWhat) const
{
    MapSelectionPort* game = GamePorts::current().mapSelection.get();
    if (!game) {
        engine::Log::warning(std::string("no gameplay to ") + forWhat, object().name());
    }
    return game;
}

void SelectMapWindowController::unselectAll()
{
    for (const MapData& map : mapDataItems) {
        if (map.item) {
            map.item->UnSelect();
        }
    }
}

// Authored values win: a record with its own nameKey but no selectedIcon keeps the name and takes
// only the icon from the shared location. A record whose scene has no location stays as authored.
void SelectMapWindowController::completeFromLocations()
{
    MapLocations& shared = MapLocations::current();
    for (MapData& map : mapDataItems) {
        const MapData* location = shared.find(map.scene, locations);
        if (!location) {
            continue;
        }
        // Each pair holds the address of the record's field and of its source, so one loop serves
        // all four texts. The scene and the entry are never copied.
        for (auto [field, from] : {std::pair{&map.nameKey, &location->nameKey},
                                   std::pair{&map.descriptionKey, &location->descriptionKey},
                                   std::pair{&map.selectedIcon, &location->selectedIcon},
                                   std::pair{&map.notSelectedIcon, &location->notSelectedIcon}}) {
            if (field->empty()) {
                *field = *from;
            }
        }
    }
}

// Passes the entries on in record order and leaves out records without one, so a position in this
// list can differ from the index in mapDataItems.
void SelectMapWindowController::focusOnEntries()
{
    if (!scrollController) {
        return;
    }
    std::vector<engine::Ref<engine::Object>> entries;
    for (const MapData& map : mapDataItems) {
        if (map.item) {
            entries.emplace_back(map.item->object());
        }
    }
    scrollController->InitializeFocusController(entries);
}

// The result is always false, which lets ClickedMapItem log the error and refuse the pick in a
// single return.
bool SelectMapWindowController::refuseBrokenPick(const std::string& error)
{
    // The pick leads nowhere: closing here would leave the player frozen
    // with the HUD hidden and no journey, so the window stays open for the
    // way back.
    engine::Log::error(error, object().name());
    return false;
}
