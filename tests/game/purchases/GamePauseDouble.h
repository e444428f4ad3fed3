/*
 * Takes the place of the pause controller by attaching itself to the gamePause port on awake and
 * detaching on destroy; in between, its calls become short texts, kept in order for a test to
 * compare.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/shared/GamePorts.h"

// The gameplay pause controller as a popup sees it; records each call.
class GamePauseDouble : public engine::Component, public GamePausePort {
public:
    static void describe(engine::TypeBuilder<GamePauseDouble>&) {}

    void awake() override { GamePorts::current().gamePause.attach(*this, *this); }
    void onDestroy() override { GamePorts::current().gamePause.detach(*this); }

    void OnPaused(bool showPopup) override { calls.push_back(showPopup ? "pause with window" : "pause"); }
    void OnExitPause() override { calls.emplace_back("resume"); }

    std::vector<std::string> calls;
};
