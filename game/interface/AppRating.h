#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/StoreReview.h"

// The store's in-app review. It prepares a review once when it starts; a
// launch uses the prepared review up (preparing one first when there is
// none) and the store's page of the game opens instead when the review
// cannot be had.
class AppRating : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AppRating>& type);
    static engine::StaticInstance<AppRating> instance;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void RateAndReview();
    engine::Routine LaunchReview();
    // With `force` a failed preparation opens the store page.
    engine::Routine InitReview(bool force);
    void DirectlyOpen();

    // The store's application-details address, followed by the package id.
    std::string storeDetailsAddress = "market://details?id=";

private:
    std::optional<engine::StoreReviewInfo> _playReviewInfo;
    engine::RoutineHandle preparation_;
};
