/*
 * Tests ambient sound that fades in when a tagged body enters a volume and fades out when the last
 * one leaves, with a child zone counting towards the same volume. place moves a body and steps the
 * physics so that the volumes notice; the count of bodies inside then drives the fade state. The
 * recording output shows which files were started and at what volume, which tells a resumed sound
 * from a restarted one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/CustomAmbientAudio.h"
#include "game/flow/CustomAmbientAudioZone.h"
#include "tests/support/RuntimeTest.h"

namespace {

using State = CustomAmbientAudio::AmbientSoundState;

// 1/64 is exact in binary, so adding up frames brings no rounding error: 64 of them make exactly 1
// s.
constexpr double kFrame = 1.0 / 64.0;
const std::string kStreetFile = "ambient/street.ogg";
const std::string kWindFile = "ambient/wind.ogg";
constexpr float kStreetVolume = 0.6f;
constexpr float kWindVolume = 0.5f;

const engine::Vector3 kInStreet{0.0f, 1.0f, 0.0f};
const engine::Vector3 kInAlley{10.0f, 1.0f, 0.0f};
const engine::Vector3 kOutside{50.0f, 1.0f, 0.0f};
// Set 20 units away from the player's outside place, so that the two bodies do not meet when both
// are out.
const engine::Vector3 kOutsideToo{50.0f, 1.0f, 20.0f};

// tests/fixtures/ambient: the street's volume (fades in over 1 s, out over
// 2 s) with an alley zone below it, a separate wind volume (0.5 s, 1 s), the
// player's capsule tagged "Player" and a small body tagged "Jugador", both
// far outside. Stepped in frames of 1/64 s.
class AmbientAudioTest : public enginetest::RuntimeTest {
protected:
    AmbientAudioTest() : RuntimeTest("ambient") {}

    void SetUp() override
    {
        audio_ = std::make_shared<engine::RecordingAudioOutput>();
        // The recorder has to be in place before the run starts, or early sounds would miss it.
        runtime().service<engine::AudioManager>().setOutput(audio_);
        start(0);
        frames(4, kFrame);
    }

    // Hides the base's version, so every wait in these tests uses the 1/64 s frame; the base must
    // be named to be reached.
    void seconds(double duration) { RuntimeTest::seconds(duration, kFrame); }
    // Moves the object there and lets the physics see it.
    void place(const std::string& name, const engine::Vector3& position)
    {
        object(name).transform().setPosition(position);
        // Four frames are 0.0625 s, so a fade set off by the move may have run that long already
        // when place returns.
        frames(4, kFrame);
    }

    CustomAmbientAudio& street() { return component<CustomAmbientAudio>("Street"); }
    CustomAmbientAudio& wind() { return component<CustomAmbientAudio>("Wind"); }
    bool playing(const std::string& group)
    {
        return runtime().service<engine::AudioManager>().isGroupPlaying(group);
    }
    int startsOf(const std::string& file) const
    {
        const std::vector<std::string> started = audio_->startedFiles();
        return static_cast<int>(std::count(started.begin(), started.end(), file));
    }

    std::shared_ptr<engine::RecordingAudioOutput> audio_;
};

TEST_F(AmbientAudioTest, StartTurnsTheVolumesIntoStillTriggersOwnedByTheMainVolume)
{
    for (const std::string name : {"Street", "Alley", "Wind"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(component<engine::Rigidbody>(name).isKinematic());
        EXPECT_TRUE(component<engine::BoxCollider>(name).isTrigger());
    }
    EXPECT_EQ(component<CustomAmbientAudioZone>("Alley").main.get(), &street());
    EXPECT_EQ(street().state(), State::NONE);
    seconds(1.0);
    // A body still under gravity would have dropped well below 2 within this second.
    EXPECT_FLOAT_EQ(object("Street").transform().position().y, 2.0f) << "a kinematic volume does not fall";
    EXPECT_TRUE(audio_->startedFiles().empty()) << "nobody inside, nothing sounds";
}

TEST_F(AmbientAudioTest, ThePlayerInTheVolumeFadesTheSoundInAndLeavingFadesItOutAndStopsIt)
{
    place("Player", kInStreet);
    EXPECT_EQ(street().zoneCount, 2);
    EXPECT_EQ(street().state(), State::FADE_IN);
    EXPECT_EQ(audio_->startedFiles(), std::vector<std::string>{kStreetFile});
    // The recorded volume is full from the first start, while the state stays FADE_IN until the
    // fade's second has passed.
    EXPECT_NEAR(audio_->lastVolumeOf(kStreetFile), kStreetVolume, 1e-4f);
    seconds(1.0);
    EXPECT_EQ(street().state(), State::PLAYING);

    place("Player", kOutside);
    EXPECT_EQ(street().zoneCount, 0);
    EXPECT_EQ(street().state(), State::FADE_OUT);
    seconds(1.0);
    // Up to 1.0625 s of the 2 s fade have run, which puts a steady fade near 0.6 * (1 - 0.53) =
    // 0.28. The tolerance of 0.03 around 0.3 covers those extra frames.
    EXPECT_NEAR(audio_->lastVolumeOf(kStreetFile), kStreetVolume / 2.0f, 0.03f) << "halfway through 2 s";
    EXPECT_TRUE(playing("street"));
    seconds(1.0);
    EXPECT_EQ(street().state(), State::NONE);
    EXPECT_FALSE(playing("street"));
    EXPECT_NEAR(audio_->lastVolumeOf(kStreetFile), 0.0f, 0.03f);
    EXPECT_EQ(audio_->events().back().rfind("stop ", 0), 0u);
}

TEST_F(AmbientAudioTest, ComingBackDuringTheFadeOutFadesTheSameVariationInAgain)
{
    place("Player", kInStreet);
    seconds(1.0);
    place("Player", kOutside);
    seconds(1.0);
    // About half of the 2 s fade-out has run, so the sound is still playing and can be faded in
    // without a new start.
    place("Player", kInStreet);
    EXPECT_EQ(street().state(), State::FADE_IN);
    seconds(1.0);
    EXPECT_EQ(street().state(), State::PLAYING);
    EXPECT_NEAR(audio_->lastVolumeOf(kStreetFile), kStreetVolume, 1e-4f);
    // The first fade out's end has passed by now and changed nothing.
    seconds(1.5);
    EXPECT_EQ(street().state(), State::PLAYING);
    EXPECT_TRUE(playing("street"));
    EXPECT_EQ(startsOf(kStreetFile), 1) << "never restarted";
}

TEST_F(AmbientAudioTest, TheBodyInAChildZoneKeepsTheSoundWhenThePlayerLeavesTheMainVolume)
{
    place("Player", kInStreet);
    place("PlayerBody", kInAlley);
    EXPECT_EQ(street().zoneCount, 3);
    seconds(1.0);
    place("Player", kOutside);
    // The player's entry counted 2 and the body's 1, so 3 falls to 1 here. The fade-out waits for
    // zero, and the 3 s that follow are longer than the whole fade-out would take.
    EXPECT_EQ(street().zoneCount, 1);
    seconds(3.0);
    EXPECT_EQ(street().state(), State::PLAYING);
    EXPECT_TRUE(playing("street"));

    place("PlayerBody", kOutsideToo);
    EXPECT_EQ(street().zoneCount, 0);
    EXPECT_EQ(street().state(), State::FADE_OUT);
    seconds(2.1);
    EXPECT_FALSE(playing("street"));
    EXPECT_EQ(startsOf(kStreetFile), 1);
}

TEST_F(AmbientAudioTest, EachVolumeCountsOnlyItsOwnTag)
{
    struct Case {
        const char* mover;
        engine::Vector3 at;
    };
    for (const Case& c : {Case{"Player", kInAlley}, Case{"PlayerBody", kInStreet}}) {
        SCOPED_TRACE(c.mover);
        place(c.mover, c.at);
        EXPECT_EQ(street().zoneCount, 0);
        EXPECT_FALSE(playing("street"));
        // Moves the body out again so the second case starts with nobody inside. The std::string
        // makes this a comparison of text; two plain character pointers would be compared by
        // address.
        place(c.mover, c.mover == std::string("Player") ? kOutside : kOutsideToo);
    }
}

TEST_F(AmbientAudioTest, StartingTheAmbientDirectlyPlaysItAndStartingItAgainOnlyFadesItIn)
{
    wind().StartAmbient();
    EXPECT_EQ(wind().state(), State::FADE_IN);
    seconds(0.6);
    EXPECT_EQ(wind().state(), State::PLAYING);
    seconds(3.0);
    EXPECT_TRUE(playing("wind")) << "nobody entered or left, so it plays on";

    wind().FadeOut();
    seconds(0.5);
    // Half of the 1 s fade-out should leave about 0.25, well under the bound of 0.375.
    EXPECT_LT(audio_->lastVolumeOf(kWindFile), kWindVolume * 0.75f);
    wind().StartAmbient();
    EXPECT_EQ(wind().state(), State::FADE_IN);
    seconds(1.0);
    EXPECT_EQ(wind().state(), State::PLAYING);
    EXPECT_NEAR(audio_->lastVolumeOf(kWindFile), kWindVolume, 1e-4f);
    EXPECT_EQ(startsOf(kWindFile), 1);
}

TEST_F(AmbientAudioTest, LeavingWhileTheSoundAlreadyFadesOutLetsItFadeToSilence)
{
    // A level controller silences the street with the player still in it;
    // his leaving afterwards must not bring the sound back.
    place("Player", kInStreet);
    seconds(1.0);
    street().FadeOut();
    seconds(0.5);
    place("Player", kOutside);
    EXPECT_EQ(street().zoneCount, 0);
    // The count reaches zero during a fade-out that is already running, and the state stays as it
    // was. The 2 s that follow go past the end of that fade, whose first 0.5 s had run before the
    // move.
    EXPECT_EQ(street().state(), State::FADE_OUT);
    seconds(2.0);
    EXPECT_EQ(street().state(), State::NONE);
    EXPECT_FALSE(playing("street"));
}

TEST_F(AmbientAudioTest, MissingSoundGroupsAndMainVolumesAreLoggedAndNothingBreaks)
{
    wind().ambient_sound_name = "no_such_ambience";
    wind().StartAmbient();
    // The fade state advances even though no sound started, so a wrong name shows in the log and
    // not in the state.
    EXPECT_EQ(wind().state(), State::FADE_IN);
    EXPECT_TRUE(
        log_.containsAt(engine::LogLevel::Warning, "the ambient sound 'no_such_ambience' did not start"));
    wind().FadeOut();
    EXPECT_EQ(wind().state(), State::FADE_OUT);

    engine::Object& stray = *world().createObject("StrayZone");
    stray.transform().setPosition({-30.0f, 2.0f, 0.0f});
    stray.addComponent<engine::Rigidbody>();
    stray.addComponent<engine::BoxCollider>()->setSize({4.0f, 4.0f, 4.0f});
    stray.addComponent<CustomAmbientAudioZone>();
    // Lets the new zone start up before a body enters it.
    frames(2, kFrame);
    // The body carries the tag that child zones count, so this is a real entry into a zone with no
    // volume to report to: it leaves a warning and starts no sound.
    place("PlayerBody", {-30.0f, 1.0f, 0.0f});
    EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, "no ambient sound volume above this zone"));
    EXPECT_TRUE(audio_->startedFiles().empty());
}

} // namespace
