// The development aid over the scene files: where a shader is used and
// which textures a scene uses.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/SceneMaterials.h"

namespace {

// Scene and material names in the tests below are relative to this folder.
const std::filesystem::path kFixture = std::filesystem::path(GAME_TEST_FIXTURES) / "scene-materials";

using Names = std::vector<std::string>;

TEST(SceneMaterials, ListsEachRendererOncePerMaterialWithTheShaderPartsAndInactiveObjectsIncluded)
{
    const std::vector<SceneRenderer> renderers = readSceneRenderers(kFixture, "scenes/shop.json");
    const ShaderSearch outline = findShaders(renderers, "ui/outline");
    EXPECT_EQ(outline.found, (Names{"Sign", "Counter/Till", "Counter/Till"}))
        << "the part first; a renderer with the shader twice is listed twice";
    // Each match writes its own line, followed by the renderer's other shader. "Sign" has no other
    // and gives one line; "Counter/Till" matches twice and gives two lines each time, five in all.
    EXPECT_EQ(outline.log, (Names{"shader encontrado en: Sign", "shader encontrado en: Counter/Till",
                                  "Usa otro shader: ui/glow", "shader encontrado en: Counter/Till",
                                  "Usa otro shader: ui/glow"}));

    // The third argument limits the search to that object and those below it, so "Counter/Till" is
    // found under "Counter".
    EXPECT_EQ(findShaders(renderers, "ui/glow", "Counter").found, (Names{"Counter/Till"}))
        << "only under the object asked";
    // "Count" begins the name "Counter" but is no whole step of the path, so nothing matches.
    EXPECT_TRUE(findShaders(renderers, "ui/outline", "Count").found.empty()) << "a path, not a prefix";
    EXPECT_TRUE(findShaders(renderers, "ui/none").found.empty());
}

TEST(SceneMaterials, ListsEachTextureOnceWithItsFirstRenderer)
{
    const std::vector<SceneTexture> textures = findTextures(readSceneRenderers(kFixture, "scenes/shop.json"));
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0].texture, "sprites/wood.png");
    EXPECT_EQ(textures[0].object, "Counter");
    EXPECT_EQ(textures[1].texture, "sprites/till.png");
    EXPECT_EQ(textures[1].object, "Counter/Till");
}

TEST(SceneMaterials, ErrorsNameTheFileAtFault)
{
    // The message is the expected beginning of the error text, not the whole of it.
    struct Case {
        const char* scene;
        const char* message;
    };
    // The second case fails in a material the scene uses, so the error has to begin with the
    // material's file and then say which scene and object named it.
    for (const Case& c : {Case{"scenes/missing.json", "scenes/missing.json: "},
                          Case{"scenes/broken.json", "materials/broken.json: no \"shader\" (named by "
                                                     "scenes/broken.json, object 'Lamp')"}}) {
        try {
            readSceneRenderers(kFixture, c.scene);
            // Reached when the call returns normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error for " << c.scene;
        } catch (const std::runtime_error& error) {
            // Searching backwards from position 0 can match at the start alone, so this asks
            // whether the text begins with the message.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
}

// Uses the real content, so it asks just for some result and leaves exact lists to the fixture
// tests.
TEST(SceneMaterials, FindsTheOutlineOfTheShippedLevelWindows)
{
    const std::vector<SceneRenderer> renderers = readSceneRenderers(GAME_CONTENT_DIR, "scenes/barrio.json");
    EXPECT_FALSE(findShaders(renderers, "ui/outline").found.empty());
    EXPECT_FALSE(findTextures(renderers).empty()) << "the river's texture at least";
}

} // namespace
