#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A development aid over the scene files, not part of the game: which
// renderers of a scene draw with a shader, and which textures the scene's
// renderers use. A renderer is a component that names a material
// ("material", or a list in "materials": a content path whose file names its
// "shader") or a texture ("texture"). The scene's parts are read too, before
// its own objects, as the game loads them; inactive objects count.

// One renderer of a scene file.
struct SceneRenderer {
    // The object's path from its scene root ("Bedroom/Bed/BedShape").
    std::string object;
    // The shader of each material, in order.
    std::vector<std::string> shaders;
    // Its texture, a content path; empty when it has none.
    std::string texture;
};

// Every renderer of a scene (`scene` a content path, "scenes/barrio.json")
// and of its parts. Throws std::runtime_error naming the file at fault: a
// scene, part or material that cannot be read, or a material without a shader.
std::vector<SceneRenderer> readSceneRenderers(const std::filesystem::path& contentFolder,
                                              const std::string& scene);

// What a search found and what it said on the way.
struct ShaderSearch {
    // "shader encontrado en: <object>" or "Usa otro shader: <shader>", in order.
    std::vector<std::string> log;
    // The renderers drawing with the shader: once per matching material.
    std::vector<std::string> found;
};

// The renderers under the object at path `under` (the whole scene when
// empty) whose materials use `shaderName`.
ShaderSearch findShaders(const std::vector<SceneRenderer>& renderers, const std::string& shaderName,
                         const std::string& under = {});

struct SceneTexture {
    std::string texture;
    // The first renderer that uses it.
    std::string object;
};

// Each texture the renderers use, once, with its first renderer.
std::vector<SceneTexture> findTextures(const std::vector<SceneRenderer>& renderers);
