/*
 * Opens the web pages and social links configured on the settings window. Each handler ends in
 * openWeb: plain addresses go there directly, while pages that also have an app link pass through
 * OpenURL, which picks one of the two. The platform services do the actual opening and answer
 * whether an app takes a link.
 */
#include "game/interface/MenuSettingsWindowController.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"

namespace {

// Looked up afresh at each call, so a current runtime must exist whenever a handler runs.
engine::PlatformServices& platform()
{
    return engine::Runtime::current()->service<engine::PlatformServices>();
}

// Hands the address on unchanged; OpenURL sends app links through here as well.
void openWeb(const std::string& address)
{
    platform().openUrl(address);
}

} // namespace

engine::StaticInstance<MenuSettingsWindowController> MenuSettingsWindowController::instance;

void MenuSettingsWindowController::describe(engine::TypeBuilder<MenuSettingsWindowController>& type)
{
    using M = MenuSettingsWindowController;
    type.base<MenuWindow>("MenuWindow")
        .field("restorePurchasesButton", &M::restorePurchasesButton)
        .field("privacyURL", &M::privacyURL)
        .field("developerPageURL", &M::developerPageURL)
        .field("merchandisingShopURL", &M::merchandisingShopURL)
        .field("twitterAppURL", &M::twitterAppURL)
        .field("twitterWebURL", &M::twitterWebURL)
        .field("instagramAppURL", &M::instagramAppURL)
        .field("instagramWebURL", &M::instagramWebURL)
        .field("facebookAppURL", &M::facebookAppURL)
        .field("facebookWebURL", &M::facebookWebURL)
        .field("discordURL", &M::discordURL)
        .field("youtubeURL", &M::youtubeURL)
        .method("OpenPrivacyURL", &M::OpenPrivacyURL)
        .method("OpenBrimwoldGames", &M::OpenBrimwoldGames)
        .method("OpenMerchandisingShop", &M::OpenMerchandisingShop)
        .method("OpenTwitterURL", &M::OpenTwitterURL)
        .method("OpenInstagramURL", &M::OpenInstagramURL)
        .method("OpenFacebookURL", &M::OpenFacebookURL)
        .method("OpenDiscordURL", &M::OpenDiscordURL)
        .method("OpenYoutubeURL", &M::OpenYoutubeURL);
}

void MenuSettingsWindowController::awake()
{
    instance.claim(*this);
    // The button is optional. It is hidden as soon as the window wakes, and nothing in this class
    // shows it again.
    if (restorePurchasesButton) {
        restorePurchasesButton->setActive(false);
    }
}

void MenuSettingsWindowController::onDestroy()
{
    instance.release(*this);
}

void MenuSettingsWindowController::OpenPrivacyURL()
{
    openWeb(privacyURL);
}

void MenuSettingsWindowController::OpenBrimwoldGames()
{
    openWeb(developerPageURL);
}

void MenuSettingsWindowController::OpenMerchandisingShop()
{
    openWeb(merchandisingShopURL);
}

void MenuSettingsWindowController::OpenTwitterURL()
{
    OpenURL(twitterAppURL, twitterWebURL);
}

void MenuSettingsWindowController::OpenInstagramURL()
{
    OpenURL(instagramAppURL, instagramWebURL);
}

void MenuSettingsWindowController::OpenFacebookURL()
{
    OpenURL(facebookAppURL, facebookWebURL);
}

void MenuSettingsWindowController::OpenDiscordURL()
{
    openWeb(discordURL);
}

void MenuSettingsWindowController::OpenYoutubeURL()
{
    openWeb(youtubeURL);
}

void MenuSettingsWindowController::OpenURL(const std::string& appURL, const std::string& webURL)
{
    const bool onAndroid = platform().application().platform() == engine::PlatformKind::Android;
    // The && asks about the app only on Android; elsewhere the web address is taken without a
    // query. On Android, a link that no app takes falls back to the web address too.
    openWeb(onAndroid && IsAppInstalled(appURL) ? appURL : webURL);
}

bool MenuSettingsWindowController::IsAppInstalled(const std::string& appURL)
{
    // Judges by the link itself, so the answer is about whether something handles this address,
    // not about a particular app.
    return platform().appHandlesLink(appURL);
}
