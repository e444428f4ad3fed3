#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/Files.h"
#include "tests/app/GameProcess.h"
#include "tests/support/LoopbackServer.h"

namespace {

// The first menu after the age question (answered with the mouse), where the
// remove-ads offer opens: the player buys, closes the completed window and
// the offer, then tries the banner.
constexpr const char* kBuyScript = R"(30    pointer-down 0.5 0.25
30.1  pointer-up 0.5 0.25
31    pointer-down 0.3 0.46
31.2  pointer-move 0.38 0.46
31.3  pointer-up 0.38 0.46
32    pointer-down 0.5 0.25
32.1  pointer-up 0.5 0.25
34    tap removeads_buy
38    tap close_iap_complete_clickevent
39    tap removeads_close
40    tap click_removeadsbanner
)";
constexpr const char* kPlayScript = "23.9 tap playsettings_clickopen\n24 tap playsettings_clickplay\n";

// The shipped game over the cloud emulator and the simulated store, online:
// its content is copied with the connectivity check pointed at a loopback
// server, the one thing that tells a purchase the internet is there.
class RemoveAdsPurchase : public ::testing::Test {
protected:
    RemoveAdsPurchase()
    {
        server_.answer("/", enginetest::LoopbackAnswer::text(200, "ok"));
        std::filesystem::copy(GAME_CONTENT_DIR, content_, std::filesystem::copy_options::recursive);
        const std::filesystem::path settingsFile = content_ / "settings.json";
        nlohmann::json settings = nlohmann::json::parse(engine::Files::readText(settingsFile));
        settings["connectivity"]["testUrls"] = nlohmann::json::array({server_.url("/")});
        std::ofstream(settingsFile) << settings.dump(2);
    }

    apptest::GameRun play(const std::string& name, const char* script, int seconds)
    {
        const std::filesystem::path scriptFile = folder_ / (name + ".txt");
        std::ofstream(scriptFile) << script;
        return apptest::runGame({"--headless", "--seconds", std::to_string(seconds), "--seed", "3", "--data",
                                 data_.string(), "--input", scriptFile.string()},
                                folder_ / (name + ".log"), content_);
    }

    std::string preferences() const { return engine::Files::readText(data_ / "preferences.json"); }

private:
    enginetest::LoopbackServer server_;
    apptest::ScratchFolder folder_;
    std::filesystem::path content_ = folder_ / "content";
    std::filesystem::path data_ = folder_ / "data";
};

TEST_F(RemoveAdsPurchase, BoughtFromTheOfferTheSettingIsStoredTheBannerHidesAndTheNextRunShowsNoInterstitial)
{
    const apptest::GameRun bought = play("buy", kBuyScript, 42);
    ASSERT_EQ(bought.exitCode, 0) << bought.output;
    for (const char* line : {"signed in as", "store: ready (1 products)", "store: purchase complete",
                             "[GameManager] Set Remove ads value to 1", "ProcessPurchase: PASS"}) {
        EXPECT_NE(bought.output.find(line), std::string::npos) << "missing: " << line << "\n"
                                                               << bought.output;
    }
    EXPECT_NE(bought.output.find("no button can be worked for the key click_removeadsbanner"),
              std::string::npos)
        << "the banner is still shown";
    EXPECT_NE(preferences().find(R"("removeads_enabled": {"int":1})"), std::string::npos) << preferences();

    const apptest::GameRun next = play("play", kPlayScript, 36);
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.output.find("Loaded scene is Barrio"), std::string::npos) << next.output;
    EXPECT_EQ(next.output.find("adverts: interstitial show"), std::string::npos)
        << "an interstitial was shown with adverts removed\n"
        << next.output;
}

} // namespace
