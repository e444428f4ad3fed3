#pragma once

#include <string>

#include "engine/core/StaticInstance.h"
#include "game/interface/MenuWindow.h"

// The menu's settings window: its check boxes edit the stored settings by
// themselves; it opens the maker's pages. Social pages open in their app
// when one is installed to take the app link (Android only), else on the web.
class MenuSettingsWindowController : public MenuWindow {
public:
    static void describe(engine::TypeBuilder<MenuSettingsWindowController>& type);
    static engine::StaticInstance<MenuSettingsWindowController> instance;

    void awake() override;
    void onDestroy() override;

    void OpenPrivacyURL();
    void OpenBrimwoldGames();
    void OpenMerchandisingShop();
    void OpenTwitterURL();
    void OpenInstagramURL();
    void OpenFacebookURL();
    void OpenDiscordURL();
    void OpenYoutubeURL();
    // On Android the app link when an installed app takes it; otherwise,
    // and on every other platform, the web address.
    void OpenURL(const std::string& appURL, const std::string& webURL);
    // Never fails outward: a question the system cannot answer is a no.
    static bool IsAppInstalled(const std::string& appURL);

    engine::Ref<engine::Object> restorePurchasesButton;
    // The addresses, settings of the scene.
    std::string privacyURL;
    std::string developerPageURL;
    std::string merchandisingShopURL;
    std::string twitterAppURL;
    std::string twitterWebURL;
    std::string instagramAppURL;
    std::string instagramWebURL;
    std::string facebookAppURL;
    std::string facebookWebURL;
    std::string discordURL;
    std::string youtubeURL;
};
