// The scene helpers: the channel list of the room computer and the cinema,
// the river's scrolling texture, the water's splash and the sound that
// follows the player.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/AnimateUVs.h"
#include "game/flow/CopyAudioSource.h"
#include "game/flow/EasterEggsManager.h"
#include "game/flow/WaterTrigger.h"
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
    // The first two keys differ only in their capitals, so a lookup that ignores letter case
    // matches both, and only their order decides which one is returned.
    channels.easterEggs = {{"Nightwatch", "Night Watch", "videos/a.mp4", ""},
                           {"nightwatch", "Second", "videos/b.mp4", ""},
                           {"Ghost", "Ghost TV", "videos/c.mp4", ""}};
    struct Case {
        const char* typed;
        const char* shown; // empty: none found
    };
    // The last three rows find nothing: the name is not trimmed, so "ghost " with its trailing
    // space fails, an empty name matches no channel, and "Ghosts" fails although it begins with a
    // whole key.
    for (const Case& c : {Case{"Nightwatch", "Night Watch"}, Case{"NIGHTWATCH", "Night Watch"},
                          Case{"gHoSt", "Ghost TV"}, Case{"ghost ", ""}, Case{"", ""}, Case{"Ghosts", ""}}) {
        const std::optional<EasterEggData> found = channels.GetChannelByName(c.typed);
        // A missing channel is turned into an empty string so that one comparison serves both
        // outcomes. This works because each channel listed above has a shown name that is not
        // empty.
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
    // Only the flag changes. Code that asks whether something is selected must therefore read
    // cinemaEnabled, since selectedEE still holds the old channel afterwards.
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
    // Both speeds are set, and to different values, so the test can tell an offset that is merely
    // computed from one that reaches the texture.
    scroll->x = 2.0f;
    scroll->y = 0.5f;
    scroll->riversMat = surface;
    seconds(3.0);
    // The expected offsets come from the runtime's own clock and not from the 3.0 above, so any
    // time that passed while starting up is counted too.
    const double now = runtime().time().time();
    EXPECT_FLOAT_EQ(scroll->offsety, static_cast<float>(now * 0.5));
    EXPECT_FLOAT_EQ(scroll->offsetx, static_cast<float>(now * 2.0));
    // This guards the wrap check below: under 1 the remainder would equal the offset itself. At 3
    // seconds, for example, the offset is 1.5 and the texture gets 0.5.
    EXPECT_GT(scroll->offsety, 1.0f);
    EXPECT_FLOAT_EQ(surface->textureOffset().x, 0.0f) << "only the vertical offset moves the texture";
    EXPECT_FLOAT_EQ(surface->textureOffset().y, std::fmod(scroll->offsety, 1.0f));
}

TEST_F(SceneHelpersTest, OnlyItemsSplashInTheWaterAndOnlyThePlayerMovesTheSoundThatFollowsHim)
{
    auto output = std::make_shared<engine::RecordingAudioOutput>();
    engine::AudioManager& audio = runtime().service<engine::AudioManager>();
    audio.setOutput(output);
    start(10);
    // The listener stands where things enter, far from the middle of both
    // volumes: a splash heard at full volume was played where the item entered.
    const engine::Vector3 entry{40.0f, 0.0f, 0.0f};
    engine::Ref<engine::Object> listener = world().createObject("Listener");
    listener->transform().setPosition(entry);
    audio.setListener(listener);
    WaterTrigger& water = *world().createObject("Water")->addComponent<WaterTrigger>();
    engine::Ref<engine::Object> passage = world().createObject("Passage");
    // This is where the radio must end up: at the passage's own position, not at the place where
    // the visitor enters.
    passage->transform().setPosition({0.0f, 0.0f, 5.0f});
    CopyAudioSource& follow = *passage->addComponent<CopyAudioSource>();
    engine::Ref<engine::Object> radio = world().createObject("Radio");
    follow.original = radio;

    struct Case {
        const char* tag;
        bool splashes;
        bool movesTheSound;
    };
    // The tag must match exactly. "Jugador", "Untagged" and the empty tag cause neither effect,
    // and no tag causes both.
    for (const Case& c :
         {Case{"PuzleItem", true, false}, Case{"Player", false, true}, Case{"Jugador", false, false},
          Case{"Untagged", false, false}, Case{"", false, false}}) {
        SCOPED_TRACE(c.tag);
        // Without this the splash recorded for "PuzleItem" would still be found in the rows after
        // it.
        output->clear();
        // The "Player" row moves the radio, so each row puts it back to a spot that differs from
        // the passage's.
        radio->transform().setPosition({-9.0f, 0.0f, 0.0f});
        engine::Ref<engine::Object> visitor = world().createObject("Visitor");
        visitor->setTag(c.tag);
        visitor->transform().setPosition(entry);
        engine::BoxCollider& body = *visitor->addComponent<engine::BoxCollider>();

        // Both handlers are called directly with the same collider, so the result depends on the
        // visitor's tag and not on the physics step detecting an overlap.
        water.onTriggerEnter(body);
        follow.onTriggerEnter(body);
        frames(2);

        // The recorder answers -1 for a clip it has no record of, which keeps "not played" apart
        // from "played at volume 0".
        EXPECT_EQ(output->lastVolumeOf("sounds/splash.wav"), c.splashes ? 1.0f : -1.0f);
        const engine::Vector3 expected =
            c.movesTheSound ? engine::Vector3{0.0f, 0.0f, 5.0f} : engine::Vector3{-9.0f, 0.0f, 0.0f};
        EXPECT_EQ(radio->transform().position(), expected);
        world().destroy(*visitor);
    }
}

} // namespace
