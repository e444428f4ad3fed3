/*
 * Loads location lists from JSON assets and keeps them by path. Lookups go through records, which
 * reads an asset at its first request and serves the stored list afterwards; find searches that
 * list in file order. Faults travel as exceptions from read and its field reader up to records,
 * which logs them.
 */
#include "game/interface/MapLocations.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"

namespace {

// Reads the records of an asset, where references have nothing to point at.
class AssetFieldReader final : public engine::FieldReader {
public:
    explicit AssetFieldReader(std::string where) : where_(std::move(where)) {}

    [[noreturn]] void fail(const std::string& problem) const override
    {
        throw std::runtime_error(where_ + ": " + problem);
    }
    void defer(std::function<void()> /*fixup*/) override { fail("a location names no entry (\"item\")"); }
    engine::Object* objectWithId(int /*id*/) const override { return nullptr; }
    std::shared_ptr<const engine::Template> loadTemplate(const std::string& /*path*/) override
    {
        fail("a location names no template");
    }

private:
    std::string where_;
};

} // namespace

MapLocations::MapLocations(engine::Runtime& runtime) : runtime_(runtime) {}

MapLocations& MapLocations::current()
{
    return engine::Runtime::current()->service<MapLocations>();
}

const std::vector<MapData>& MapLocations::records(const std::string& assetPath)
{
    if (const auto found = assets_.find(assetPath); found != assets_.end()) {
        return found->second;
    }
    std::vector<MapData> loaded;
    try {
        loaded = read(assetPath);
    } catch (const std::exception& error) {
        engine::Log::error(std::string("the locations asset ") + error.what());
    }
    // A failed read is stored too, as an empty list, so the file is not tried again. Adding to a
    // std::map leaves references to its other entries valid, which the returned list and the
    // pointers from find rely on.
    return assets_.emplace(assetPath, std::move(loaded)).first->second;
}

const MapData* MapLocations::find(GameScene scene, const std::string& assetPath)
{
    const std::vector<MapData>& all = records(assetPath);
    const auto found =
        std::find_if(all.begin(), all.end(), [scene](const MapData& map) { return map.scene == scene; });
    return found == all.end() ? nullptr : &*found;
}

std::vector<MapData> MapLocations::read(const std::string& assetPath) const
{
    // Checked before the path is joined to the content root, so a path leading outside is not
    // opened.
    if (!engine::ContentLibrary::staysInside(assetPath)) {
        throw std::runtime_error(assetPath + ": the path leaves the content folder");
    }
    const engine::Json json = engine::readJsonFile(runtime_.content().root() / assetPath);
    const auto kind = json.is_object() ? json.find("asset") : json.end();
    // The order matters: kind is dereferenced only once it is known to point at an entry.
    if (!json.is_object() || kind == json.end() || *kind != "MapLocations") {
        throw std::runtime_error(assetPath +
                                 ": not a {\"asset\": \"MapLocations\", \"locations\": [...]} object");
    }
    const auto locations = json.find("locations");
    if (locations == json.end() || !locations->is_array()) {
        throw std::runtime_error(assetPath + ": \"locations\" must be a list");
    }
    std::vector<MapData> records;
    for (std::size_t i = 0; i < locations->size(); ++i) {
        // The index counts from 0, so a fault in the second record is reported as "location 1".
        // One failing record ends the read and drops the whole list.
        AssetFieldReader reader(assetPath + ": location " + std::to_string(i));
        MapData record;
        engine::FieldCodec<MapData>::assign(record, (*locations)[i], reader);
        records.push_back(std::move(record));
    }
    return records;
}
