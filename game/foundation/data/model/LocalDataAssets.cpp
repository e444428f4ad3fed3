/*
 * Reads parameter assets from the content folder, keeps each one in a map by its path and hands
 * out the shared object. load parses and checks the file and records its kind; the accessors
 * compare that kind before they cast the untyped pointer, so kind and real type must always agree.
 * The field codec at the end turns an authored value into a path, asks for the asset and passes a
 * failure on to the field reader.
 */
#include "game/foundation/data/model/LocalDataAssets.h"

#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"
#include "game/foundation/data/serializer/LocalValueJson.h"

#include <stdexcept>

namespace {

template <class T>
std::shared_ptr<void> typedAsset(const std::string& name)
{
    // The shared pointer to void still destroys the asset as its concrete type.
    auto asset = std::make_shared<LocalDataParameterTypedAsset<T>>();
    asset->parameterName = name;
    return asset;
}

} // namespace

LocalDataAssets::LocalDataAssets(engine::Runtime& runtime) : contentFolder_(runtime.content().root()) {}

LocalDataAssets::LocalDataAssets(std::filesystem::path contentFolder)
    : contentFolder_(std::move(contentFolder))
{
}

std::shared_ptr<LocalDataParameterParentAsset> LocalDataAssets::parent(const std::string& path)
{
    const Loaded& found = load(path);
    if (found.kind != "LocalDataParameterParentAsset") {
        throw std::runtime_error("The asset " + path + " is a " + found.kind +
                                 ", not a LocalDataParameterParentAsset");
    }
    // A void pointer has no type to test, so the kind check above is what makes this cast valid.
    return std::static_pointer_cast<LocalDataParameterParentAsset>(found.asset);
}

const LocalDataAssets::Loaded& LocalDataAssets::load(const std::string& path)
{
    // The key is the path text as given, not normalised, so callers share one asset only when they
    // spell the path alike.
    if (const auto found = loaded_.find(path); found != loaded_.end()) {
        return found->second;
    }
    const engine::Json json = engine::readJsonFile(contentFolder_ / path);
    const auto text = [&](const char* member) {
        const auto found = json.find(member);
        if (found == json.end() || !found->is_string()) {
            throw std::runtime_error("The asset " + path + " needs the text member \"" + member + "\"");
        }
        return found->get<std::string>();
    };
    // Stands before the first call of text, so a file holding an array or a number gets this
    // message and not one about a missing member.
    if (!json.is_object()) {
        throw std::runtime_error("The asset " + path + " is not a JSON object");
    }
    Loaded loaded;
    loaded.kind = text("asset");
    if (loaded.kind == "LocalDataParameterParentAsset") {
        auto asset = std::make_shared<LocalDataParameterParentAsset>();
        asset->parentName = text("parentName");
        loaded.asset = asset;
    } else if (loaded.kind == LocalDataAssetKind<int>::name) {
        int authored = 0;
        if (const auto record = json.find("parameter"); record != json.end()) {
            // A record that is not an object yields the end iterator here, so nothing is read from
            // it and the check below throws. A record without "m_storedValue" passes and leaves
            // the value at 0; {"m_storedValue": 3} gives 3.
            const auto value = record->is_object() ? record->find("m_storedValue") : record->end();
            const std::optional<int> read =
                value != record->end() ? LocalValueJson<int>::read(*value) : std::optional<int>();
            if (!record->is_object() || (value != record->end() && !read)) {
                throw std::runtime_error("The asset " + path +
                                         ": \"parameter\" must be {\"m_storedValue\": a whole number}");
            }
            authored = read.value_or(0);
        }
        // Only the int kind takes an authored value; the kinds below ignore a "parameter" member.
        auto asset = std::make_shared<LocalDataParameterIntAsset>(authored);
        asset->parameterName = text("parameterName");
        loaded.asset = asset;
    } else if (loaded.kind == LocalDataAssetKind<bool>::name) {
        loaded.asset = typedAsset<bool>(text("parameterName"));
    } else if (loaded.kind == LocalDataAssetKind<std::int64_t>::name) {
        loaded.asset = typedAsset<std::int64_t>(text("parameterName"));
    } else if (loaded.kind == LocalDataAssetKind<std::string>::name) {
        loaded.asset = typedAsset<std::string>(text("parameterName"));
    } else if (loaded.kind == LocalDataAssetKind<float>::name) {
        loaded.asset = typedAsset<float>(text("parameterName"));
    } else {
        throw std::runtime_error("The asset " + path + " has the unknown kind \"" + loaded.kind + "\"");
    }
    // Reached only when every check has passed, so a file that failed is read again on the next
    // request. The returned reference survives later loads, since a std::map does not move its
    // elements.
    return loaded_.emplace(path, std::move(loaded)).first->second;
}

std::string engine::detail::localDataAssetPath(const Json& value, FieldReader& reader)
{
    if (!value.is_object() || !value.contains("asset") || !value["asset"].is_string()) {
        reader.fail("expected an asset {\"asset\": \"content/path.json\"} or null");
    }
    return value["asset"].get<std::string>();
}

LocalDataAssets& engine::detail::localDataAssets()
{
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) {
        throw std::logic_error("Parameter assets are read from the content of a running application");
    }
    return runtime->service<LocalDataAssets>();
}

void engine::FieldCodec<std::shared_ptr<LocalDataParameterParentAsset>>::assign(
    std::shared_ptr<LocalDataParameterParentAsset>& target, const Json& value, FieldReader& reader)
{
    // Cleared first, so null or a failed load leaves no asset instead of the earlier one.
    target.reset();
    if (value.is_null()) {
        return;
    }
    const std::string path = detail::localDataAssetPath(value, reader);
    // Also covers the std::logic_error thrown when no application is running.
    try {
        target = detail::localDataAssets().parent(path);
    } catch (const std::exception& error) {
        reader.fail(error.what());
    }
}
