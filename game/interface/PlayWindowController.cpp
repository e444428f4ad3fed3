/*
 * Keeps the menu's mode buttons and rule rows in step with the mode held by the settings port. A
 * tap or an opening of the window goes through OnSelectGameMode, which stores the mode, resets the
 * buttons and rows, and hands over to OnSelectNewGameMode, which reads the mode back and shows
 * what belongs to it. This class keeps no copy of the selected mode, so without a port the
 * selection methods do nothing. The last two functions read the buttons and rows from authored
 * JSON.
 */
#include "game/interface/PlayWindowController.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetization/NoAdsManager.h"
#include "game/monetization/ServiceFallback.h"
#include "game/shared/GamePorts.h"

namespace {

constexpr const char* kGhostRuleWithoutAdverts = "ghost_rule3_noads";

// Looked up afresh on each call and possibly null, so every caller tests the result before using
// it.
SettingsPort* settings()
{
    return GamePorts::current().settings.get();
}

} // namespace

engine::StaticInstance<PlayWindowController> PlayWindowController::instance;

void PlayWindowController::describe(engine::TypeBuilder<PlayWindowController>& type)
{
    // The authored name "OnSelectGameMode" is bound to the one-argument SelectGameMode, so a tap
    // is never a forced selection.
    type.base<MenuWindow>("MenuWindow")
        .field("gameModeButtons", &PlayWindowController::gameModeButtons)
        .field("backgroundContent", &PlayWindowController::backgroundContent)
        .field("foregroundContent", &PlayWindowController::foregroundContent)
        .field("gameModeRules", &PlayWindowController::gameModeRules)
        .field("gameModeColours", &PlayWindowController::gameModeColours)
        .injectOptional(&PlayWindowController::adsManager)
        .method("ShowWindow", &PlayWindowController::ShowWindow)
        .method("OnSelectGameMode", &PlayWindowController::SelectGameMode)
        .method("OnSelectNewGameMode", &PlayWindowController::OnSelectNewGameMode);
}

void PlayWindowController::awake()
{
    instance.claim(*this);
    adsManager = resolveOrFallback<IAdsManager, NoAdsManager>(adsManager);
}

void PlayWindowController::onDestroy()
{
    instance.release(*this);
}

void PlayWindowController::ShowWindow()
{
    MenuWindow::ShowWindow();
    if (SettingsPort* port = settings()) {
        // Forced, because the stored mode equals itself and OnSelectGameMode would otherwise
        // return before filling in the rules.
        OnSelectGameMode(port->selectedGameModeNow(), true);
    }
}

void PlayWindowController::SelectGameMode(GameMode selectedGameMode)
{
    OnSelectGameMode(selectedGameMode, false);
}

// With HARD stored, a tap on HARD returns at once, while ShowWindow passes HARD with forceSelect
// and redraws everything.
void PlayWindowController::OnSelectGameMode(GameMode selectedGameMode, bool forceSelect)
{
    SettingsPort* port = settings();
    if (!port || (!forceSelect && selectedGameMode == port->selectedGameModeNow())) {
        return;
    }
    // Stored before the redraw, since OnSelectNewGameMode takes the mode from the port and gets no
    // argument.
    port->OnChangeSelectedGameMode(selectedGameMode);
    // All buttons are reset, not just the one selected before, so the previous mode need not be
    // known.
    for (const GameModeButton& each : gameModeButtons) {
        if (each.button && backgroundContent) {
            each.button->setParent(backgroundContent.get());
            each.button->setAsFirstSibling();
        }
        tint(each, gameModeColours.notSelectedGameModeColor);
    }
    // All rows are hidden first; a mode with fewer rules than the last one then leaves no old row
    // on screen.
    for (const GameModeRuleUI& row : gameModeRules) {
        if (row.content) {
            row.content->setActive(false);
        }
    }
    OnSelectNewGameMode();
}

// Only adds the highlight and the rules. It relies on OnSelectGameMode having reset the buttons
// and rows beforehand.
void PlayWindowController::OnSelectNewGameMode()
{
    SettingsPort* port = settings();
    if (!port) {
        return;
    }
    const GameMode mode = port->selectedGameModeNow();
    if (const GameModeButton* current = GetCurrentGameModeButton()) {
        if (current->button && foregroundContent) {
            current->button->setParent(foregroundContent.get());
            current->button->setAsFirstSibling();
        }
        tint(*current, gameModeColours.selectedGameModeColor);
    }
    // A mode without data keeps its highlighted button but gets no rules.
    const GameModeData* data = port->GetGameModeData(mode);
    if (!data) {
        return;
    }
    const engine::Localization& texts = engine::Runtime::current()->service<engine::Localization>();
    const bool withoutAdverts = mode == GameMode::GHOST && adsManager && adsManager->IsIVAdsRemoved();
    std::string shown;
    // Stops at the shorter list: four rules on three rows show the first three, and two rules on
    // three rows leave the third row untouched.
    for (std::size_t i = 0; i < data->rules.size() && i < gameModeRules.size(); ++i) {
        const GameModeRuleUI& row = gameModeRules[i];
        // Index 1 is the second rule. In GHOST with adverts removed only that one takes the other
        // key; the rules at 0 and 2 keep their own.
        const std::string rule =
            texts.translate(withoutAdverts && i == 1 ? kGhostRuleWithoutAdverts : data->rules[i]);
        if (row.content) {
            row.content->setActive(true);
        }
        if (row.ruleText) {
            row.ruleText->setText(rule);
        }
        shown += (shown.empty() ? "" : " | ") + rule;
    }
    engine::Log::info("game mode " + engine::enumName(mode) + ": " + shown, logName());
}

// The first match wins if two buttons share a mode. The pointer leads into gameModeButtons, so it
// must not be kept across a change to that vector.
const GameModeButton* PlayWindowController::GetCurrentGameModeButton() const
{
    SettingsPort* port = settings();
    if (!port) {
        return nullptr;
    }
    for (const GameModeButton& each : gameModeButtons) {
        if (each.gameMode == port->selectedGameModeNow()) {
            return &each;
        }
    }
    return nullptr;
}

void PlayWindowController::tint(const GameModeButton& button, const engine::Color& colour) const
{
    if (!button.button) {
        return;
    }
    if (const engine::Ref<engine::Image> image = button.button->getComponent<engine::Image>()) {
        image->setColor(colour);
    }
}

// Only the keys present are written, so a new entry without "gameMode" stays at the struct's
// default, GHOST.
void engine::FieldCodec<GameModeButton>::assign(GameModeButton& target, const Json& value,
                                                FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a mode button is {\"button\", \"gameMode\"}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "button") {
            FieldCodec<Ref<Object>>::assign(target.button, member, reader);
        } else if (key == "gameMode") {
            FieldCodec<GameMode>::assign(target.gameMode, member, reader);
        } else {
            reader.fail("unknown mode button key \"" + key + "\"");
        }
    }
}

void engine::FieldCodec<GameModeRuleUI>::assign(GameModeRuleUI& target, const Json& value,
                                                FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a rule row is {\"content\", \"ruleText\"}");
    }
    for (const auto& [key, member] : value.items()) {
        if (key == "content") {
            FieldCodec<Ref<Object>>::assign(target.content, member, reader);
        } else if (key == "ruleText") {
            FieldCodec<Ref<Text>>::assign(target.ruleText, member, reader);
        } else {
            reader.fail("unknown rule row key \"" + key + "\"");
        }
    }
}
