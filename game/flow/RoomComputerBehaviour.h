#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class Object;
class Text;
} // namespace engine

// The computer in the player's room: a screensaver until its keyboard is
// first used, then a boot (its lines one by one), then a program that takes
// a channel name typed on the on-screen keyboard. A name that is one of the
// channel list's keys, in any letter case, selects that channel for the
// cinema and is stored; any other name shows the error and clears the
// selection. The last to wake is the instance.
class RoomComputerBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<RoomComputerBehaviour>& type);
    static engine::StaticInstance<RoomComputerBehaviour> instance;

    // The stored text: the channel key last typed that was valid.
    static constexpr const char* computerChannelKey = "computer_channel";
    // The channel used while nothing is stored.
    static constexpr const char* defaultChannelName = "Brimwold";
    // Time each boot line waits after it appears.
    static constexpr double kBootLineSeconds = 0.2;
    // The screensaver's fade when the computer wakes.
    static constexpr double kScreensaverFadeSeconds = 1.0;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // The first use wakes the computer; once booted, each use types a name.
    void InteractWithKeyboard();
    void OnEnterChannelName(const std::string& txt);
    bool CheckChannelExists(const std::string& txt) const;

    void ShowScreen();
    void OnStartComputer();

    // Routines, also started by name.
    engine::Routine StartComputer();
    engine::Routine AnimateDots();
    engine::Routine WriteChannelName();

    std::string currentChannel;
    engine::Ref<engine::Text> channelNameText;
    engine::Ref<engine::Text> channelNameTitleText;
    engine::Ref<engine::Text> errorMessage;
    engine::Ref<engine::Text> dots;
    float dotsAnimationSpeed = 0.25f;
    engine::Ref<engine::Object> salvapantallas;
    engine::Ref<engine::Object> pantallaNormal;
    std::vector<engine::Ref<engine::Object>> lines;
    bool keyboardEnabled = false;
    bool videoProgramReady = false;

private:
    // The on-screen keyboard is up for this computer.
    bool typing_ = false;
};
