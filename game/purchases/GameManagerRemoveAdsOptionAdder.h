#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

class IAdsManager;

// Tells the advert manager that interstitials are removed while the game
// manager's remove-ads setting is on (asked at each question, not once).
class GameManagerRemoveAdsOptionAdder : public engine::Component {
public:
    static void describe(engine::TypeBuilder<GameManagerRemoveAdsOptionAdder>& type);

    void start() override;

    // False without a game manager.
    static bool RemoveAdsOption();

    std::shared_ptr<IAdsManager> adsManager;
};
