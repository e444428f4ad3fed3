#include "game/interface/SelectMapWindowController.h"

void engine::FieldCodec<MapData>::assign(MapData& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a map is {\"nameKey\": text, \"scene\": number}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "nameKey") {
            FieldCodec<std::string>::assign(target.nameKey, member, reader);
        } else if (key == "scene") {
            FieldCodec<int>::assign(target.scene, member, reader);
        } else {
            reader.fail("unknown map key \"" + key + "\"");
        }
    }
}

engine::StaticInstance<SelectMapWindowController> SelectMapWindowController::instance;

void SelectMapWindowController::describe(engine::TypeBuilder<SelectMapWindowController>& type)
{
    type.field("maps", &SelectMapWindowController::maps);
}

void SelectMapWindowController::awake()
{
    instance.claim(*this);
}

void SelectMapWindowController::onDestroy()
{
    instance.release(*this);
}

void SelectMapWindowController::ShowWindow()
{
    calls.push_back("ShowWindow");
}

void SelectMapWindowController::CloseWindow()
{
    calls.push_back("CloseWindow");
}

const MapData* SelectMapWindowController::GetMapData(int buildIndex) const
{
    for (const MapData& map : maps) {
        if (map.scene + 2 == buildIndex) {
            return &map;
        }
    }
    return nullptr;
}

ENGINE_COMPONENT(SelectMapWindowController)
