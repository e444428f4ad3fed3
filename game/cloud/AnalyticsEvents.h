#pragma once

// The analytics services by the names exclusion lists use, and the events
// of the game, by name or name prefix (a prefix is followed by a placement,
// a format or a number).
namespace analytics {

inline constexpr const char* kCloudService = "FB";
inline constexpr const char* kPartnerService = "VLQ";

// Screens
inline constexpr const char* kScreenGameplay = "Screen_Gameplay";

// Adverts, sent to the cloud service only: "Ad_Attempted_IV_" + placement,
// "Ad_Attempted_IV", "Ad_Attempted", and so on for each format.
inline constexpr const char* kAdAttempted = "Ad_Attempted";
inline constexpr const char* kAdDisplayed = "Ad_Displayed";
inline constexpr const char* kAdFailed = "Ad_Failed";
// Advert revenue: the cloud SDK's own impression events, and the partner's.
inline constexpr const char* kSdkAdImpression = "ad_impression";
inline constexpr const char* kSdkAdImpressionPartial = "ad_impression_partial";
inline constexpr const char* kAdImpression = "Ad_Impression";
inline constexpr const char* kAdImpressionPartialInfo = "Ad_Impression_Partial_Info";

// Cross-promotion, sent to the partner only
inline constexpr const char* kCrossPromotionImpression = "CrossPromotion_Impression";
inline constexpr const char* kCrossPromotionClick = "CrossPromotion_Click";
inline constexpr const char* kCrossPromotionInstall = "CrossPromotion_Install";

// The partner SDK's own user event
inline constexpr const char* kUserInfo = "UserInfo";

// Daily rewards, sent to the partner only, with the placement ("Startup" or
// "Menu") and the day claimed.
inline constexpr const char* kDailyRewardsClaim = "Daily_Rewards_Claim";
inline constexpr const char* kDailyRewardsPlacement = "Daily_Rewards_Placement";
inline constexpr const char* kDailyRewardsClaimDay = "Daily_Rewards_Claim_Day";

// The remove-ads popup, sent to the cloud service only, followed by the
// popup's placement number.
inline constexpr const char* kShowRemoveAdsPopup = "ShowRemoveAdsPopup_";

} // namespace analytics
