// The scene helpers: the channel list of the room computer and the cinema,
// and the river's scrolling texture.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/AnimateUVs.h"
#include "game/flow/EasterEggsManager.h"
#include "tests/support/RuntimeTest.h"

namespace {

class SceneHelpersTest : public enginetest::RuntimeTest {
protected:
    SceneHelpersTest() : RuntimeTest("flow") { useFrame(0.25); }
};

TEST_F(SceneHelpersTest, AChannelIsFoundByItsKeyInAnyLetterCaseTheFirstOfTwoWins)
{
    start(10);
    EasterEggsManager& channels = *world().createObject("Channels")->addComponent<EasterEggsManager>();
    channels.easterEggs = {{"Nightwatch", "Night Watch", "videos/a.mp4", ""},
                           {"nightwatch", "Second", "videos/b.mp4", ""},
                           {"Ghost", "Ghost TV", "videos/c.mp4", ""}};
    struct Case {
        const char* typed;
        const char* shown; // empty: none found
    };
    for (const Case& c : {Case{"Nightwatch", "Night Watch"}, Case{"NIGHTWATCH", "Night Watch"},
                          Case{"gHoSt", "Ghost TV"}, Case{"ghost ", ""}, Case{"", ""}, Case{"Ghosts", ""}}) {
        const std::optional<EasterEggData> found = channels.GetChannelByName(c.typed);
        EXPECT_EQ(found ? found->channelName : std::string{}, c.shown) << "typed '" << c.typed << "'";
    }
}

TEST_F(SceneHelpersTest, ClearingTheSelectionKeepsTheLastChannelButStopsTheCinema)
{
    start(10);
    EasterEggsManager& channels = *world().createObject("Channels")->addComponent<EasterEggsManager>();
    EXPECT_EQ(EasterEggsManager::instance.get(), &channels);
    channels.SelectEasterEgg({"Ghost", "Ghost TV", "videos/c.mp4", ""});
    EXPECT_TRUE(channels.cinemaEnabled);
    channels.RemoveSelectedChannel();
    EXPECT_FALSE(channels.cinemaEnabled);
    EXPECT_EQ(channels.selectedEE.videoURL, "videos/c.mp4");
}

TEST_F(SceneHelpersTest, TheRiverScrollsItsTextureVerticallyWithGameTimeWrappedToOne)
{
    start(10);
    engine::Ref<engine::Object> river = world().createObject("River");
    engine::Ref<engine::MeshRenderer> surface = river->addComponent<engine::MeshRenderer>();
    engine::Ref<AnimateUVs> scroll = river->addComponent<AnimateUVs>();
    scroll->x = 2.0f;
    scroll->y = 0.5f;
    scroll->riversMat = surface;
    seconds(3.0);
    const double now = runtime().time().time();
    EXPECT_FLOAT_EQ(scroll->offsety, static_cast<float>(now * 0.5));
    EXPECT_FLOAT_EQ(scroll->offsetx, static_cast<float>(now * 2.0));
    EXPECT_GT(scroll->offsety, 1.0f);
    EXPECT_FLOAT_EQ(surface->textureOffset().x, 0.0f) << "only the vertical offset moves the texture";
    EXPECT_FLOAT_EQ(surface->textureOffset().y, std::fmod(scroll->offsety, 1.0f));
}

} // namespace
