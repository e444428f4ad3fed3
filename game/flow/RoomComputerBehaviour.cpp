/*
 * A first use of the keyboard leads from ShowScreen through the screensaver's fade to
 * OnStartComputer and the StartComputer routine, which ends by looking up the stored channel. From
 * then on a use starts WriteChannelName, which takes the controls from the player, waits for the
 * on-screen keyboard to close and passes its text to OnEnterChannelName. That method is the single
 * place where a name is accepted or refused. keyboardEnabled and videoProgramReady mark the two
 * stages, and uses in between do nothing.
 */
#include "game/flow/RoomComputerBehaviour.h"

#include <array>

#include "engine/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/base/QuotedText.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Preferences.h"
#include "engine/input/ScreenKeyboard.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/flow/EasterEggsManager.h"
#include "game/foundation/utils/extensions/TweenExtensions.h"
#include "game/interface/GameUIManager.h"
#include "game/shared/GamePorts.h"

engine::StaticInstance<RoomComputerBehaviour> RoomComputerBehaviour::instance;

namespace {

void setShown(const engine::Ref<engine::Object>& object, bool shown)
{
    if (object) {
        object->setActive(shown);
    }
}

void setShown(const engine::Ref<engine::Text>& label, bool shown)
{
    if (label) {
        label->object().setActive(shown);
    }
}

// The player may walk and look about, or neither while he types.
void setPlayerFree(bool free)
{
    if (PlayerPort* player = GamePorts::current().player.get()) {
        player->SetCanMove(free);
    }
    if (LookPort* look = GamePorts::current().look.get()) {
        look->SetCanLook(free);
    }
}

void setGameUIShown(bool shown)
{
    if (GameUIManager* hud = GameUIManager::instance.get()) {
        if (shown) {
            hud->ShowGameUI();
        } else {
            hud->HideGameUI();
        }
    }
}

engine::ScreenKeyboard& screenKeyboard()
{
    return engine::Runtime::current()->service<engine::ScreenKeyboard>();
}

} // namespace

void RoomComputerBehaviour::describe(engine::TypeBuilder<RoomComputerBehaviour>& type)
{
    type.field("channelNameText", &RoomComputerBehaviour::channelNameText)
        .field("channelNameTitleText", &RoomComputerBehaviour::channelNameTitleText)
        .field("errorMessage", &RoomComputerBehaviour::errorMessage)
        .field("dots", &RoomComputerBehaviour::dots)
        .field("dotsAnimationSpeed", &RoomComputerBehaviour::dotsAnimationSpeed)
        .field("salvapantallas", &RoomComputerBehaviour::salvapantallas)
        .field("pantallaNormal", &RoomComputerBehaviour::pantallaNormal)
        .field("lines", &RoomComputerBehaviour::lines)
        .method("InteractWithKeyboard", &RoomComputerBehaviour::InteractWithKeyboard)
        .method("ShowScreen", &RoomComputerBehaviour::ShowScreen)
        .method("OnStartComputer", &RoomComputerBehaviour::OnStartComputer)
        .routine("StartComputer", &RoomComputerBehaviour::StartComputer)
        .routine("AnimateDots", &RoomComputerBehaviour::AnimateDots)
        .routine("WriteChannelName", &RoomComputerBehaviour::WriteChannelName);
}

void RoomComputerBehaviour::awake()
{
    instance.claim(*this);
    setShown(salvapantallas, true);
    setShown(pantallaNormal, false);
}

void RoomComputerBehaviour::start()
{
    // Read here so that the boot already has a channel to look up. The label first gets this
    // stored key, which OnEnterChannelName later replaces with the entry's channelName.
    currentChannel =
        engine::Runtime::current()->preferences().getString(computerChannelKey, defaultChannelName);
    if (channelNameText) {
        channelNameText->setText(currentChannel);
    }
}

void RoomComputerBehaviour::onDestroy()
{
    instance.release(*this);
    // Gone while the player types (the level left): the keyboard goes too,
    // or it would keep every key from the next scene.
    if (typing_) {
        screenKeyboard().close(engine::ScreenKeyboardStatus::Canceled);
    }
}

void RoomComputerBehaviour::InteractWithKeyboard()
{
    // While the screensaver fades or the lines appear, keyboardEnabled is true and
    // videoProgramReady still false, so neither branch runs and a second use does not start
    // another boot.
    if (!keyboardEnabled) {
        ShowScreen();
    } else if (videoProgramReady) {
        startRoutine("WriteChannelName");
    }
}

void RoomComputerBehaviour::ShowScreen()
{
    keyboardEnabled = true;
    engine::Ref<engine::CanvasGroup> fade = salvapantallas
                                                ? salvapantallas->getComponent<engine::CanvasGroup>()
                                                : engine::Ref<engine::CanvasGroup>{};
    if (!fade) {
        engine::Log::warning("the screensaver has no fade group: the computer starts at once",
                             object().name());
        OnStartComputer();
        return;
    }
    // The component can be gone before the fade completes, so the callback holds a reference it
    // can test rather than a bare this.
    engine::Ref<RoomComputerBehaviour> self{*this};
    DOFade(fade, 0.0f, kScreensaverFadeSeconds).onComplete([self] {
        if (self) {
            self->OnStartComputer();
        }
    });
}

void RoomComputerBehaviour::OnStartComputer()
{
    setShown(salvapantallas, false);
    setShown(pantallaNormal, true);
    // Hidden first because StartComputer reveals them one at a time.
    for (const engine::Ref<engine::Object>& line : lines) {
        setShown(line, false);
    }
    startRoutine("StartComputer");
}

engine::Routine RoomComputerBehaviour::StartComputer()
{
    engine::AudioManager& audio = engine::Runtime::current()->service<engine::AudioManager>();
    audio.play3D("computer_start", object(), false);
    for (const engine::Ref<engine::Object>& line : lines) {
        setShown(line, true);
        // The wait follows the last line too: five lines take 5 x 0.2 = 1 second before the idle
        // sound starts.
        co_await engine::wait::seconds(kBootLineSeconds);
    }
    audio.play3D("computer_idle", object(), false);
    startRoutine("AnimateDots");
    videoProgramReady = true;
    // The stored channel goes through the same lookup as a typed one, so the labels, the selection
    // and the error are set up alike.
    OnEnterChannelName(currentChannel);
}

engine::Routine RoomComputerBehaviour::AnimateDots()
{
    static constexpr std::array<const char*, 3> kSteps{".", "..", "..."};
    for (;;) {
        for (const char* step : kSteps) {
            if (dots) {
                dots->setText(step);
            }
            // Three steps of dotsAnimationSpeed each: at 0.25 s the pattern repeats every 0.75 s.
            // The wait lies outside the test, so a missing label does not turn the endless loop
            // into one that never yields.
            co_await engine::wait::seconds(dotsAnimationSpeed);
        }
    }
}

engine::Routine RoomComputerBehaviour::WriteChannelName()
{
    setGameUIShown(false);
    setPlayerFree(false);
    engine::ScreenKeyboard& keyboard = screenKeyboard();
    keyboard.open("");
    // Tells onDestroy that the keyboard is open for this computer; it is cleared as soon as the
    // wait ends, so a later destroy leaves the keyboard alone.
    typing_ = true;
    // Done, cancelled or the focus lost: whatever it holds is checked.
    co_await engine::wait::until([&keyboard] { return !keyboard.visible(); });
    typing_ = false;
    OnEnterChannelName(keyboard.text());
    setGameUIShown(true);
    setPlayerFree(true);
}

bool RoomComputerBehaviour::CheckChannelExists(const std::string& txt) const
{
    const EasterEggsManager* channels = EasterEggsManager::instance.get();
    // An empty text or a missing channel list counts as unknown. The order of the tests matters:
    // channels is checked before it is used.
    return !txt.empty() && channels && channels->GetChannelByName(txt).has_value();
}

void RoomComputerBehaviour::OnEnterChannelName(const std::string& txt)
{
    EasterEggsManager* channels = EasterEggsManager::instance.get();
    if (!channels) {
        engine::Log::warning("no channel list: the channel " + engine::quotedText(txt) +
                                 " cannot be looked up",
                             object().name());
    }
    if (CheckChannelExists(txt)) {
        // A true result above implies that channels is not null. The entry is copied, so it stays
        // usable while the selection and currentChannel change.
        const EasterEggData channel = *channels->GetChannelByName(txt);
        setShown(errorMessage, false);
        setShown(channelNameTitleText, true);
        setShown(channelNameText, true);
        if (channelNameText) {
            channelNameText->setText(channel.channelName);
        }
        channels->SelectEasterEgg(channel);
        // When the boot makes the call, txt refers to currentChannel itself, so this assignment
        // changes txt as well; nothing below in this branch reads it.
        currentChannel = channel.channelKey;
        engine::Runtime::current()->preferences().setString(computerChannelKey, channel.channelKey);
        engine::Log::info("computer channel: " + channel.channelKey, object().name());
        return;
    }
    // A refused name leaves currentChannel and the stored key as they were, so the last accepted
    // channel is the one read at the next start.
    if (channels) {
        channels->RemoveSelectedChannel();
    }
    setShown(errorMessage, true);
    setShown(channelNameTitleText, false);
    setShown(channelNameText, false);
    engine::Log::info("computer channel unknown: " + engine::quotedText(txt), object().name());
}
