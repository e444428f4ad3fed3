// scene_materials: a development aid over the scene files.
//
//   scene_materials shaders SHADER SCENE [UNDER]   the renderers of SCENE (under the object UNDER)
//                                                 that draw with SHADER
//   scene_materials textures SCENE                each texture SCENE uses and its first renderer
//
// SCENE is a content path ("scenes/barrio.json"); the content folder is
// GAME_CONTENT_DIR when set, else the project's.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/SceneMaterials.h"

namespace {

std::filesystem::path contentFolder()
{
    if (const char* overridden = std::getenv("GAME_CONTENT_DIR"); overridden && *overridden) {
        return overridden;
    }
    return GAME_CONTENT_DIR;
}

int usage()
{
    std::cerr << "usage: scene_materials shaders SHADER SCENE [UNDER]\n"
                 "       scene_materials textures SCENE\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 3 && args.size() <= 4 && args[0] == "shaders") {
            const ShaderSearch search = findShaders(readSceneRenderers(contentFolder(), args[2]), args[1],
                                                    args.size() == 4 ? args[3] : std::string{});
            for (const std::string& line : search.log) {
                std::cout << line << '\n';
            }
            std::cout << search.found.size() << " renderer(s) with " << args[1] << '\n';
            return 0;
        }
        if (args.size() == 2 && args[0] == "textures") {
            for (const SceneTexture& texture : findTextures(readSceneRenderers(contentFolder(), args[1]))) {
                std::cout << texture.texture << " " << texture.object << '\n';
            }
            return 0;
        }
    } catch (const std::exception& error) {
        std::cerr << "scene_materials: " << error.what() << '\n';
        return 1;
    }
    return usage();
}
