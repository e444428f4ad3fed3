/*
 * Holds the fixed table that ties a button's key to the calls its click makes, each named by a
 * target type and a method. makeRoutes builds the table with two small helpers for the common
 * shapes, and buttonRoutes keeps the single copy. findButtonRoute looks a key up in that copy and
 * hands out a pointer into it. Nothing is called from here; the code only describes the calls.
 */
#include "game/interface/ButtonRoutes.h"

#include <algorithm>

#include "game/shared/GameFlowTypes.h"

namespace {

using Argument = ButtonCall::Argument;

// Target types that several rows share are spelled once here, so a renamed type is changed in one
// place. Types used by a single row are written in the row itself.
constexpr const char* kController = "GamePlayController";
constexpr const char* kGameManager = "GameManager";
constexpr const char* kPlayWindow = "PlayWindowController";
constexpr const char* kMenuSettings = "MenuSettingsWindowController";
constexpr const char* kLanguageWindow = "LanguageWindowController";
constexpr const char* kCreditsWindow = "CreditsWindowController";
constexpr const char* kHintsWindow = "HintsWindowController";
constexpr const char* kDiaryWindow = "VuzDiaryWindowController";
constexpr const char* kPurchaseMessages = "IAPMessagesWindowController";

// Game modes and hint tabs by number, as the windows take them.
constexpr int kGhostMode = static_cast<int>(GameMode::GHOST);
// Taken from the enum by cast, so that a renumbered GameMode carries over to the routes without an
// edit here.
constexpr int kNormalMode = static_cast<int>(GameMode::NORMAL);
constexpr int kHardMode = static_cast<int>(GameMode::HARD);
constexpr int kExtremeMode = static_cast<int>(GameMode::EXTREME);
constexpr int kItemHints = static_cast<int>(HintType::ITEM);
constexpr int kPuzleHints = static_cast<int>(HintType::PUZLE);
// The remove-ads popup's placement for the banner.
constexpr int kBannerRemoveAdsPlacement = 4;

// The common shape: one call with no argument named, leaving the argument kind, the number and the
// route's mode at their defaults.
ButtonRoute one(const char* key, const char* type, const char* method)
{
    return ButtonRoute{key, {ButtonCall{type, method}}};
}

// One call that carries a number fixed in the table, so several buttons can share a method. The
// ghost and hard mode buttons both name OnSelectGameMode and differ only in kGhostMode and
// kHardMode.
ButtonRoute withNumber(const char* key, const char* type, const char* method, int number)
{
    return ButtonRoute{key, {ButtonCall{type, method, Argument::Fixed, number}}};
}

// Type and method names are plain strings, which the compiler does not check against the classes.
// Whoever renames a method must change its name here too, and odd spellings such as
// "OnSelecthintType" have to match letter for letter.
std::vector<ButtonRoute> makeRoutes()
{
    // Three rows leave the helpers' shapes. "skipcutscene_clickbutton" lists two targets and is
    // the only one to set a mode, FirstPresentTarget, so the order of its calls matters.
    // "mapselection_clickitem" takes its argument from the button's item instead of a fixed
    // number. "playsettings_clickplay" lists two calls under the default mode, loading the game
    // before closing the window. Closing is not named alike everywhere either: the hints window
    // uses HideWindow where the play, settings, language and credits windows use CloseWindow.
    std::vector<ButtonRoute> routes{
        one("interact_clickbutton", kController, "OnClickInteract"),
        one("complete_interact_clickbutton", kController, "OnClickCompleteInteract"),
        one("hide_clickbutton", kController, "OnClickHide"),
        one("crawl_clickbutton", kController, "OnClickCrawl"),
        one("drop_clickbutton", kController, "OnClickDrop"),
        one("shoot_clickbutton", kController, "ShootTirachinas"),
        one("rechargeshoot_clickbutton", kController, "OnClickRechargeWeapon"),
        one("leavetirolina_clickbutton", kController, "OnClickLeaveTirolina"),
        one("pause_clickbutton", kController, "OnClickPauseButton"),
        one("pause_continue", kController, "OnContinueGameplay"),
        one("pause_backtomenu", kController, "OnBackToMenuFromPause"),
        one("internet_block_backtomenu", kController, "OnBackToMenuFromInternetBlock"),
        ButtonRoute{"skipcutscene_clickbutton",
                    {ButtonCall{kController, "SkipIntro"},
                     ButtonCall{"CutSceneBetweenScenesBehaviour", "OnSkipIntro"}},
                    ButtonRoute::Mode::FirstPresentTarget},
        ButtonRoute{"mapselection_clickitem", {ButtonCall{kController, "OnSelectMap", Argument::ButtonItem}}},
        one("mapselection_back", kController, "OnCloseMapSelectionUI"),
        one("gameover_backtomenu", "GameOverWindowController", "OnBackToMenu"),
        one("chapter_one_clickbutton", kGameManager, "OnClickChapterOne"),
        one("rate_clickevent", kGameManager, "OpenRateURL"),
        one("playsettings_clickopen", kPlayWindow, "ShowWindow"),
        one("playsettings_clickclose", kPlayWindow, "CloseWindow"),
        ButtonRoute{
            "playsettings_clickplay",
            {ButtonCall{"FirstMenuController", "OnLoadGame"}, ButtonCall{kPlayWindow, "CloseWindow"}}},
        withNumber("playsettings_select_ghostmode", kPlayWindow, "OnSelectGameMode", kGhostMode),
        withNumber("playsettings_select_normalmode", kPlayWindow, "OnSelectGameMode", kNormalMode),
        withNumber("playsettings_select_hardmode", kPlayWindow, "OnSelectGameMode", kHardMode),
        withNumber("playsettings_select_extrememode", kPlayWindow, "OnSelectGameMode", kExtremeMode),
        one("menusettings_clickopen", kMenuSettings, "ShowWindow"),
        one("menusettings_clickclose", kMenuSettings, "CloseWindow"),
        one("menusettings_clickprivacy", kMenuSettings, "OpenPrivacyURL"),
        one("click_brimwold", kMenuSettings, "OpenBrimwoldGames"),
        one("click_merch", kMenuSettings, "OpenMerchandisingShop"),
        one("click_facebook", kMenuSettings, "OpenFacebookURL"),
        one("click_twitter", kMenuSettings, "OpenTwitterURL"),
        one("click_instagram", kMenuSettings, "OpenInstagramURL"),
        one("click_youtube", kMenuSettings, "OpenYoutubeURL"),
        one("click_discord", kMenuSettings, "OpenDiscordURL"),
        one("languagesettings_clickopen", kLanguageWindow, "ShowWindow"),
        one("languagesettings_clickclose", kLanguageWindow, "CloseWindow"),
        one("credits_clickopen", kCreditsWindow, "ShowWindow"),
        one("credits_clickclose", kCreditsWindow, "CloseWindow"),
        one("hints_clickopen", kHintsWindow, "ShowWindow"),
        one("hints_clickclose", kHintsWindow, "HideWindow"),
        withNumber("hints_select_items", kHintsWindow, "OnSelecthintType", kItemHints),
        withNumber("hints_select_puzles", kHintsWindow, "OnSelecthintType", kPuzleHints),
        one("nextpage_clickevent", kDiaryWindow, "OnClickNext"),
        one("previouspage_clickevent", kDiaryWindow, "OnClickPrevious"),
        one("closediary_clickevent", kDiaryWindow, "CloseWindow"),
        one("close_completegame_clickevent", "CompleteGameWindowController", "CloseWindow"),
        one("close_iap_complete_clickevent", kPurchaseMessages, "CloseCompletedWindow"),
        one("close_iap_fail_clickevent", kPurchaseMessages, "CloseFailedWindow"),
        one("restorepurchases_clickevent", "PurchaseManager", "RestorePurchases"),
        withNumber("click_removeadsbanner", "RemoveAdsPopup", "ShowAndWaitToContinue",
                   kBannerRemoveAdsPlacement),
    };
    return routes;
}

} // namespace

const std::vector<ButtonRoute>& buttonRoutes()
{
    // Built at the first call and once only, even if threads race for it, as the language promises
    // for a local static. The vector is const and does not grow, so pointers to its rows stay
    // valid until the program's statics are destroyed.
    static const std::vector<ButtonRoute> routes = makeRoutes();
    return routes;
}

// The table owns the result; callers must not delete it, and must test for null, which stands for
// an unknown key.
const ButtonRoute* findButtonRoute(std::string_view key)
{
    const std::vector<ButtonRoute>& routes = buttonRoutes();
    // A plain scan from the top, comparing whole keys with case. Should a key be entered twice,
    // the earlier row wins and the later one is never found, so a new row needs a key of its own.
    const auto found = std::find_if(routes.begin(), routes.end(),
                                    [key](const ButtonRoute& route) { return key == route.key; });
    // end() refers to no row and must not be dereferenced, so it is turned into null first.
    return found == routes.end() ? nullptr : &*found;
}
