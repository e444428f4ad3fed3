#pragma once

#include "engine/core/Component.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

// The store's rating flow. Until the store is wired in, asking for a rating
// does nothing.
class AppRating : public engine::Component {
public:
    static void describe(engine::TypeBuilder<AppRating>& type);
    static engine::StaticInstance<AppRating> instance;

    void awake() override;
    void onDestroy() override;

    void RateAndReview();
};
