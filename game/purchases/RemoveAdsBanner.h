#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

class IAdsManager;

// The remove-ads banner of a menu or window: its button opens the offer.
// It hides itself at start once adverts are removed; later the game manager
// shows or hides every banner as the setting changes.
class RemoveAdsBanner : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RemoveAdsBanner>& type);

    void start() override;

    std::shared_ptr<IAdsManager> adsManager;
};
