// The content test level played headless with a fixed seed: the enemy
// patrols, does not see the player behind him, hears a thrown item, turns
// to it, sees the player in front of him and chases him. Two runs with the
// same seed write the same lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/world/enemy/VuzBehaviour.h"
#include "game/world/player/PlayerController.h"
#include "game/world/player/PlayerInteraction.h"
#include "game/world/player/PuzleItemBehaviour.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// One run of the scenario; its enemy lines ("[time] line") in order.
class Scenario {
public:
    explicit Scenario(std::uint64_t seed)
    {
        std::random_device unique;
        data_ = std::filesystem::temp_directory_path() / ("enemy-scenario-" + std::to_string(unique()));
        std::filesystem::create_directories(data_);
        engine::RuntimeOptions options;
        options.contentFolder = GAME_CONTENT_DIR;
        options.dataFolder = data_;
        options.seed = seed;
        runtime_ = std::make_unique<engine::Runtime>(options);
    }
    ~Scenario()
    {
        runtime_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
    }

    void play();
    std::vector<std::string> lines() const
    {
        std::vector<std::string> found;
        for (const engine::LogEntry& entry : log_.entries()) {
            if (entry.context == "Vuz") {
                found.push_back(entry.message);
            }
        }
        return found;
    }
    bool sawBehind = false;
    bool chasedBehind = false;
    float facingNoise = -1.0f;
    bool chased = false;
    float chaseGap = 0.0f;

private:
    template <class Done>
    bool until(Done done, double limit)
    {
        for (int i = 0; i < static_cast<int>(limit / kFrame) && !done(); ++i) {
            runtime_->step(kFrame);
        }
        return done();
    }
    void seconds(double duration)
    {
        until([] { return false; }, duration);
    }
    VuzBehaviour& vuz() { return *VuzBehaviour::instance; }
    PlayerController& player() { return *PlayerController::instance; }
    void placePlayer(const engine::Vector3& feet)
    {
        player().transform().setPosition(feet + engine::Vector3{0.0f, 0.6f, 0.0f});
        seconds(0.1);
    }
    engine::Vector3 vuzFlatForward()
    {
        engine::Vector3 forward = vuz().transform().forward();
        forward.y = 0.0f;
        return glm::normalize(forward);
    }

    engine::LogCapture log_;
    std::filesystem::path data_;
    std::unique_ptr<engine::Runtime> runtime_;
};

void Scenario::play()
{
    ASSERT_TRUE(runtime_->start(10)) << [this] {
        std::string errors;
        for (const std::string& line : log_.messages(engine::LogLevel::Error)) {
            errors += line + "\n";
        }
        return errors;
    }();
    seconds(0.1);
    ASSERT_TRUE(VuzBehaviour::instance && PlayerController::instance);
    // A step into the south of the level wakes him; then the player is out
    // of his world for a while, in the zone behind the locked door.
    placePlayer({0.0f, 0.02f, -8.0f});
    placePlayer({18.0f, 0.02f, 18.0f});
    ASSERT_TRUE(until([&] { return vuz().state == VuzState::RANDOM_WAY; }, 20.0));
    // He walks his patrols slowly (0.7 m/s): a leg across the level takes a minute.
    ASSERT_TRUE(until([&] { return vuz().state != VuzState::RANDOM_WAY; }, 120.0));
    ASSERT_TRUE(vuz().state == VuzState::IDLE || vuz().state == VuzState::LOOKING_AROUND)
        << engine::enumName(vuz().state);

    // Four metres behind him while he stands: seen by the ray, not in view.
    const engine::Vector3 feet = vuz().feetPosition();
    placePlayer(feet - vuzFlatForward() * 4.0f);
    seconds(0.5);
    sawBehind = vuz().canSeePlayer;
    chasedBehind = vuz().state == VuzState::FOLLOWING_PLAYER;

    // The player throws the knob ahead of him, three metres to his side.
    PuzleItemBehaviour& knob =
        *runtime_->world().findObject("Pomo", true)->getComponent<PuzleItemBehaviour>();
    player().TakeItem(knob);
    seconds(0.4);
    const engine::Vector3 side = glm::cross(engine::Vector3{0.0f, 1.0f, 0.0f}, vuzFlatForward());
    const engine::Vector3 target = feet + side * 3.0f + vuzFlatForward() * 2.0f;
    PlayerInteraction& interaction = *player().getComponent<PlayerInteraction>();
    PlayerInteraction::instance.claim(interaction);
    interaction.lastHitPosition = target;
    player().DropItem();
    ASSERT_TRUE(until([&] { return vuz().state == VuzState::FOLLOWING_LAST_HEARD_POSITION; }, 3.0));
    // He turns to the noise as he walks to it.
    until(
        [&] {
            engine::Vector3 toNoise = vuz().lastNoisePosition - vuz().feetPosition();
            toNoise.y = 0.0f;
            if (glm::length(toNoise) > 0.3f) {
                facingNoise = std::max(facingNoise, glm::dot(vuzFlatForward(), glm::normalize(toNoise)));
            }
            return vuz().state != VuzState::FOLLOWING_LAST_HEARD_POSITION;
        },
        3.0);

    // In front of him, three metres away: seen, and chased.
    placePlayer(vuz().feetPosition() + vuzFlatForward() * 3.0f);
    chased = until([&] { return vuz().state == VuzState::FOLLOWING_PLAYER; }, 1.0);
    const float gapAtStart =
        glm::distance(vuz().feetPosition(), player().feetPosition->transform().position());
    seconds(0.8);
    chaseGap =
        gapAtStart - glm::distance(vuz().feetPosition(), player().feetPosition->transform().position());
}

TEST(TestLevelScenarioTest, HePatrolsHearsAThrownItemTurnsToItAndChasesThePlayerInView)
{
    Scenario run(11);
    run.play();
    EXPECT_TRUE(run.sawBehind);
    EXPECT_FALSE(run.chasedBehind);
    EXPECT_GT(run.facingNoise, 0.7f);
    EXPECT_TRUE(run.chased);
    EXPECT_GT(run.chaseGap, 0.3f);
    const std::vector<std::string> lines = run.lines();
    std::vector<std::string> expected{
        "ChangeState: IDLE", "ChangeState: RANDOM_WAY", "On Target Reached: RANDOM_WAY",
        "ChangeState: FOLLOWING_LAST_HEARD_POSITION", "ChangeState: FOLLOWING_PLAYER"};
    auto at = lines.begin();
    for (const std::string& line : expected) {
        at = std::find(at, lines.end(), line);
        EXPECT_NE(at, lines.end()) << "no \"" << line << "\" in order";
    }
    for (const std::string& line : lines) {
        std::cout << "  " << line << "\n";
    }
}

TEST(TestLevelScenarioTest, TwoRunsWithTheSameSeedWriteTheSameLines)
{
    std::vector<std::string> first;
    {
        Scenario run(23);
        run.play();
        first = run.lines();
    }
    Scenario again(23);
    again.play();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(again.lines(), first);
}

} // namespace
