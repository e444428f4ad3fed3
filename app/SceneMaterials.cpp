/*
 * Flattens a scene's JSON files into a list of renderers, then answers questions from that list.
 * SceneReader loads the scene and its parts, walks their object trees and turns each component
 * that names a material or texture into a SceneRenderer, looking up shader names in the material
 * files. findShaders and findTextures work on the finished list and open no file. Their results
 * follow its order, which is parts first, then the scene's own objects, parents before children.
 */
#include "app/SceneMaterials.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/data/Json.h"

namespace {

using Json = nlohmann::ordered_json;

// Good for one read: the list is moved out at the end, so readSceneRenderers makes a new reader
// for every scene.
class SceneReader {
public:
    explicit SceneReader(std::filesystem::path contentFolder) : content_(std::move(contentFolder)) {}

    std::vector<SceneRenderer> read(const std::string& scene)
    {
        const Json file = load(scene);
        // One level deep: a part adds its objects, and an "include" of its own is not followed.
        // Entries that are not strings are passed over.
        if (const auto include = file.find("include"); include != file.end() && include->is_array()) {
            for (const Json& part : *include) {
                if (part.is_string()) {
                    readObjects(load(part.get<std::string>()), part.get<std::string>());
                }
            }
        }
        readObjects(file, scene);
        return std::move(renderers_);
    }

private:
    Json load(const std::string& path) const
    {
        try {
            return engine::readJsonFile(content_ / path);
        } catch (const std::exception& error) {
            // Puts the content path in front, since the same function loads scenes, parts and
            // materials and the cause alone may not tell which one failed.
            throw std::runtime_error(path + ": " + error.what());
        }
    }

    // `source` is the file being read. It is handed down the tree just so that shaderOf can name
    // it in an error.
    void readObjects(const Json& file, const std::string& source)
    {
        if (const auto objects = file.find("objects"); objects != file.end() && objects->is_array()) {
            for (const Json& object : *objects) {
                readObject(object, "", source);
            }
        }
    }

    void readObject(const Json& object, const std::string& parent, const std::string& source)
    {
        const std::string name = object.value("name", std::string{});
        // "Bed" under "Bedroom" becomes "Bedroom/Bed". Below a root without a name the parent is
        // empty, so the child's name starts the path, with no leading slash.
        const std::string path = parent.empty() ? name : parent + "/" + name;
        if (const auto components = object.find("components");
            components != object.end() && components->is_array()) {
            for (const Json& component : *components) {
                readComponent(component, path, source);
            }
        }
        if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
            for (const Json& child : *children) {
                readObject(child, path, source);
            }
        }
    }

    void readComponent(const Json& component, const std::string& object, const std::string& source)
    {
        const auto fields = component.find("fields");
        if (fields == component.end() || !fields->is_object()) {
            return;
        }
        // Starts without shaders; a component may name a single material, a list, or both, and the
        // single one then comes first.
        SceneRenderer renderer{object, {}, fields->value("texture", std::string{})};
        if (const auto material = fields->find("material");
            material != fields->end() && material->is_string()) {
            renderer.shaders.push_back(shaderOf(material->get<std::string>(), object, source));
        }
        if (const auto materials = fields->find("materials");
            materials != fields->end() && materials->is_array()) {
            for (const Json& material : *materials) {
                if (material.is_string()) {
                    renderer.shaders.push_back(shaderOf(material.get<std::string>(), object, source));
                }
            }
        }
        // Components that name neither a material nor a texture are dropped here, so the list
        // holds renderers alone.
        if (!renderer.shaders.empty() || !renderer.texture.empty()) {
            renderers_.push_back(std::move(renderer));
        }
    }

    // The shader a material file names, read once per material and then kept in shaders_. The
    // returned reference stays valid while more are added, because a std::map does not move its
    // entries.
    const std::string& shaderOf(const std::string& material, const std::string& object,
                                const std::string& source)
    {
        auto known = shaders_.find(material);
        if (known == shaders_.end()) {
            const Json file = load(material);
            const auto shader = file.find("shader");
            if (shader == file.end() || !shader->is_string()) {
                throw std::runtime_error(material + ": no \"shader\" (named by " + source + ", object '" +
                                         object + "')");
            }
            known = shaders_.emplace(material, shader->get<std::string>()).first;
        }
        return known->second;
    }

    std::filesystem::path content_;
    std::vector<SceneRenderer> renderers_;
    std::map<std::string, std::string> shaders_;
};

// The slash keeps to whole names: "Bedroom/Bed" covers itself and "Bedroom/Bed/BedShape", but not
// "Bedroom/Bedside".
bool isUnder(const std::string& object, const std::string& under)
{
    return under.empty() || object == under || object.starts_with(under + "/");
}

} // namespace

std::vector<SceneRenderer> readSceneRenderers(const std::filesystem::path& contentFolder,
                                              const std::string& scene)
{
    return SceneReader(contentFolder).read(scene);
}

ShaderSearch findShaders(const std::vector<SceneRenderer>& renderers, const std::string& shaderName,
                         const std::string& under)
{
    ShaderSearch search;
    for (const SceneRenderer& renderer : renderers) {
        if (!isUnder(renderer.object, under)) {
            continue;
        }
        // Runs once per material, so a renderer that has just a texture leaves no line in the log.
        for (const std::string& shader : renderer.shaders) {
            if (shader != shaderName) {
                search.log.push_back("Usa otro shader: " + shader);
            } else {
                search.log.push_back("shader encontrado en: " + renderer.object);
                search.found.push_back(renderer.object);
            }
        }
    }
    return search;
}

std::vector<SceneTexture> findTextures(const std::vector<SceneRenderer>& renderers)
{
    std::vector<SceneTexture> textures;
    for (const SceneRenderer& renderer : renderers) {
        if (renderer.texture.empty()) {
            continue;
        }
        // Searching the result itself keeps the order of first use: A with t1, B with t2 and C
        // with t1 give t1 with A, then t2 with B.
        const bool listed = std::ranges::any_of(textures, [&renderer](const SceneTexture& texture) {
            return texture.texture == renderer.texture;
        });
        if (!listed) {
            textures.push_back({renderer.texture, renderer.object});
        }
    }
    return textures;
}
