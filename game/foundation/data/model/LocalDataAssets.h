#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/FieldReader.h"
#include "game/foundation/data/model/LocalDataParameterAsset.h"
#include "game/foundation/data/model/LocalDataParameterParentAsset.h"

namespace engine {
class Runtime;
}

// The parameter assets of the content folder, each read once per run and
// shared by everything that names it. An asset file is one object:
//   {"asset": "LocalDataParameterIntAsset", "parameterName": "coins", "parameter": {"m_storedValue": 3}}
//   {"asset": "LocalDataParameterFloatAsset", "parameterName": "volume"}   (Bool, Long, String, Float)
//   {"asset": "LocalDataParameterParentAsset", "parentName": "wallet"}
// Components name one as {"asset": "data/coins.json"} (a content path).
class LocalDataAssets {
public:
    explicit LocalDataAssets(engine::Runtime& runtime);
    explicit LocalDataAssets(std::filesystem::path contentFolder);

    // Throws std::runtime_error naming the file when it is missing, is not
    // such an object or holds an asset of another type.
    template <class T>
    std::shared_ptr<LocalDataParameterAsset<T>> parameter(const std::string& path);
    std::shared_ptr<LocalDataParameterParentAsset> parent(const std::string& path);

private:
    struct Loaded {
        std::string kind;
        std::shared_ptr<void> asset;
    };
    const Loaded& load(const std::string& path);

    std::filesystem::path contentFolder_;
    std::map<std::string, Loaded, std::less<>> loaded_;
};

template <class T>
struct LocalDataAssetKind;
template <>
struct LocalDataAssetKind<int> {
    static constexpr const char* name = "LocalDataParameterIntAsset";
};
template <>
struct LocalDataAssetKind<bool> {
    static constexpr const char* name = "LocalDataParameterBoolAsset";
};
template <>
struct LocalDataAssetKind<std::int64_t> {
    static constexpr const char* name = "LocalDataParameterLongAsset";
};
template <>
struct LocalDataAssetKind<std::string> {
    static constexpr const char* name = "LocalDataParameterStringAsset";
};
template <>
struct LocalDataAssetKind<float> {
    static constexpr const char* name = "LocalDataParameterFloatAsset";
};

template <class T>
std::shared_ptr<LocalDataParameterAsset<T>> LocalDataAssets::parameter(const std::string& path)
{
    const Loaded& found = load(path);
    if (found.kind != LocalDataAssetKind<T>::name) {
        throw std::runtime_error("The asset " + path + " is a " + found.kind + ", not a " +
                                 LocalDataAssetKind<T>::name);
    }
    return std::static_pointer_cast<LocalDataParameterAsset<T>>(found.asset);
}

namespace engine {

namespace detail {
std::string localDataAssetPath(const Json& value, FieldReader& reader);
LocalDataAssets& localDataAssets();
} // namespace detail

// Authored as {"asset": "content/path.json"}, or null for none.
template <class T>
struct FieldCodec<std::shared_ptr<LocalDataParameterAsset<T>>> {
    static void assign(std::shared_ptr<LocalDataParameterAsset<T>>& target, const Json& value,
                       FieldReader& reader)
    {
        target.reset();
        if (value.is_null()) {
            return;
        }
        const std::string path = detail::localDataAssetPath(value, reader);
        try {
            target = detail::localDataAssets().parameter<T>(path);
        } catch (const std::exception& error) {
            reader.fail(error.what());
        }
    }
};

template <>
struct FieldCodec<std::shared_ptr<LocalDataParameterParentAsset>> {
    static void assign(std::shared_ptr<LocalDataParameterParentAsset>& target, const Json& value,
                       FieldReader& reader);
};

} // namespace engine
