/*
 * Shows two subtitle lines and a title, fading them with tweens and hiding the lines on timers.
 * Both lines go through the same private helpers, which take a Line telling them which fields to
 * work on: show sets the text, starts the fade-in and schedules the hide by method name, fadeOut
 * lowers the group's alpha, and the end of that fade deactivates the object. The canvas groups the
 * fades need are fetched in awake. The title runs a chain of its own, in which the end of each
 * fade starts the next step.
 */
#include "game/flow/SubtitlesManager.h"
#include "game/foundation/utils/extensions/TweenExtensions.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"

namespace {

constexpr double kLineFadeIn = 0.35;
constexpr double kLineFadeOut = 0.25;
constexpr double kTitleFade = 1.0;
constexpr double kTitleStay = 5.0;
constexpr int kChineseLanguage = 6;

engine::TweenManager& tweens()
{
    return engine::Runtime::current()->service<engine::TweenManager>();
}

engine::Localization& localization()
{
    return engine::Runtime::current()->service<engine::Localization>();
}

// The tween is registered under the label as its target, which is how ShowTitle and OnEndTitle
// find and kill it. Both lambdas test the reference again on each call, because the label may be
// destroyed while the fade is still running.
engine::Tween fadeText(const engine::Ref<engine::Text>& text, float to, double duration)
{
    return tweens().floatTo([text] { return text ? text->alpha() : 0.0f; },
                            [text](float value) {
                                if (text) {
                                    text->setAlpha(value);
                                }
                            },
                            to, duration, engine::TweenTarget(text));
}

} // namespace

engine::StaticInstance<SubtitlesManager> SubtitlesManager::instance;

void SubtitlesManager::describe(engine::TypeBuilder<SubtitlesManager>& type)
{
    type.field("title", &SubtitlesManager::title)
        .field("msgContent", &SubtitlesManager::msgContent)
        .field("messageText", &SubtitlesManager::messageText)
        .field("secondaryMsgContent", &SubtitlesManager::secondaryMsgContent)
        .field("secondaryMessageText", &SubtitlesManager::secondaryMessageText)
        .field("alpha", &SubtitlesManager::alpha)
        .field("durationPerCaracter", &SubtitlesManager::durationPerCaracter)
        .method("ShowTitle", &SubtitlesManager::ShowTitle)
        .method("HideTitle", &SubtitlesManager::HideTitle)
        .method("OnEndTitle", &SubtitlesManager::OnEndTitle)
        .method("HideMessage", &SubtitlesManager::HideMessage)
        .method("ForceHideMessage", &SubtitlesManager::ForceHideMessage)
        .method("DisableMessage", &SubtitlesManager::DisableMessage)
        .method("HideSecondaryMessage", &SubtitlesManager::HideSecondaryMessage)
        .method("ForceHideSecondaryMessage", &SubtitlesManager::ForceHideSecondaryMessage)
        .method("DisableSecondaryMessage", &SubtitlesManager::DisableSecondaryMessage);
}

// Both lines start hidden, whatever state their objects were saved in. The group is fetched first,
// so a missing object or group is reported once here and the later steps only have to test for
// null.
void SubtitlesManager::awake()
{
    instance.claim(*this);
    for (const Line& line : {primary(), secondary()}) {
        takeGroup(line);
        if (line.content && line.content->activeSelf()) {
            line.content->setActive(false);
        }
    }
}

void SubtitlesManager::onDestroy()
{
    instance.release(*this);
}

// Line holds references to this object's fields, so it is built afresh for each call and
// takeGroup, though it gets a const Line, stores the group it finds in canvasGroup itself.
SubtitlesManager::Line SubtitlesManager::primary()
{
    return Line{canvasGroup, msgContent, messageText, "HideMessage", &SubtitlesManager::DisableMessage,
                "primary"};
}

SubtitlesManager::Line SubtitlesManager::secondary()
{
    return Line{secondaryCanvasGroup,
                secondaryMsgContent,
                secondaryMessageText,
                "HideSecondaryMessage",
                &SubtitlesManager::DisableSecondaryMessage,
                "secondary"};
}

// With the default 0.1 a 40-unit line stays 4 s, and 8 s when the selected language is Chinese.
// Without a game manager the single rate applies.
double SubtitlesManager::DurationPerCharacter() const
{
    const bool chinese = GameManager::instance && GameManager::instance->selectedLanguage == kChineseLanguage;
    return chinese ? durationPerCaracter * 2.0 : durationPerCaracter;
}

// Without a game manager the setting reads as its default, on.
bool SubtitlesManager::subtitlesEnabled()
{
    return !GameManager::instance || GameManager::instance->subtitlesEnabled;
}

// ---------------------------------------------------------------- title

void SubtitlesManager::ShowTitle(const std::string& key)
{
    if (!title) {
        engine::Log::warning("no title label to show '" + key + "' in", logName());
        return;
    }
    // The object is activated before its text is set. With a LocalizedText the key is handed over
    // and that component supplies the words; without one the translation is written into the label
    // directly.
    title->object().setActive(true);
    if (engine::Ref<engine::LocalizedText> localized = title->getComponent<engine::LocalizedText>()) {
        localized->setKey(key);
    } else {
        engine::Log::warning("title " + title->object().path() + " has no LocalizedText; showing '" + key +
                                 "' translated once",
                             logName());
        title->setText(localization().translate(key));
    }
    title->setAlpha(0.0f);
    // Fade-in and delayed fade-out share the label as target, so this also drops the hide still
    // waiting from an earlier title, which would otherwise cut the new one short.
    tweens().killAll(engine::TweenTarget(title));
    const engine::Ref<SubtitlesManager> self{*this};
    fadeText(title, 1.0f, kTitleFade).onComplete([self] {
        if (self) {
            self->HideTitle();
        }
    });
}

void SubtitlesManager::HideTitle()
{
    if (!title) {
        return;
    }
    const engine::Ref<SubtitlesManager> self{*this};
    // The stay is the delay of the fade-out: 1 s in, 5 s waiting and 1 s out, so a title lasts
    // about 7 s from ShowTitle to OnEndTitle.
    fadeText(title, 0.0f, kTitleFade).setDelay(kTitleStay).onComplete([self] {
        if (self) {
            self->OnEndTitle();
        }
    });
}

void SubtitlesManager::OnEndTitle()
{
    if (!title) {
        return;
    }
    // Called early, this also ends a fade in progress, which would otherwise go on changing the
    // alpha of a title that has already been put away.
    tweens().killAll(engine::TweenTarget(title));
    title->object().setActive(false);
    title->setAlpha(0.0f);
}

// ---------------------------------------------------------------- lines

void SubtitlesManager::ShowLocalizedSubtitle(const std::string& txt, bool final)
{
    show(primary(), txt, final);
}

void SubtitlesManager::ShowSecondaryLocalizedSubtitle(const std::string& txt, bool final)
{
    show(secondary(), txt, final);
}

void SubtitlesManager::ShowLocalizedMessageWithReplace(const std::string& txt, const std::string& replace)
{
    if (subtitlesEnabled()) {
        // The filled sentence is passed as final, so that lineText does not take it for a key and
        // look it up a second time.
        ShowLocalizedSubtitle(engine::Localization::fill(localization().translate(txt), replace), true);
    }
}

void SubtitlesManager::ShowSecondaryLocalizedMessageWithReplace(const std::string& txt,
                                                                const std::string& replace)
{
    ShowLocalizedMessageWithReplace(txt, replace);
}

void SubtitlesManager::HideMessage()
{
    fadeOut(primary());
}

void SubtitlesManager::HideSecondaryMessage()
{
    fadeOut(secondary());
}

void SubtitlesManager::ForceHideMessage()
{
    forceHide(primary());
}

void SubtitlesManager::ForceHideSecondaryMessage()
{
    // The setting is tested before forceHide, so with subtitles off this call leaves routines and
    // the pending hide alone. ForceHideMessage has no such test and still stops them; only its
    // fade is skipped, inside fadeOut.
    if (subtitlesEnabled()) {
        forceHide(secondary());
    }
}

void SubtitlesManager::DisableMessage()
{
    disable(primary());
}

void SubtitlesManager::DisableSecondaryMessage()
{
    disable(secondary());
}

// A line without an object or a CanvasGroup still works in part: show skips the fade-in and
// fadeOut deactivates the line at once.
void SubtitlesManager::takeGroup(const Line& line)
{
    if (!line.content) {
        engine::Log::warning(std::string("no ") + line.name + " line object assigned", logName());
        return;
    }
    line.group = line.content->getComponent<engine::CanvasGroup>();
    if (!line.group) {
        engine::Log::warning(std::string(line.name) + " line " + line.content->path() + " has no CanvasGroup",
                             logName());
    }
}

// The translation with its right-to-left fixing, or the key itself; a final
// text as it is.
std::string SubtitlesManager::lineText(const std::string& txt, bool final) const
{
    if (final) {
        return txt;
    }
    if (std::optional<std::string> translated = localization().tryTranslate(txt)) {
        return engine::Localization::fixRightToLeft(std::move(*translated));
    }
    return txt;
}

void SubtitlesManager::show(const Line& line, const std::string& txt, bool final)
{
    if (!subtitlesEnabled()) {
        return;
    }
    const std::string text = lineText(txt, final);
    if (line.text) {
        line.text->setText(text);
    } else {
        engine::Log::warning(std::string("no ") + line.name + " line text to show '" + text + "' in",
                             logName());
    }
    if (line.content) {
        line.content->setActive(true);
    }
    if (line.group) {
        // An earlier fade on this group has to go first: a fade-out still running would keep
        // lowering the alpha and then deactivate the line that was just shown.
        tweens().killAll(engine::TweenTarget(line.group));
        line.group->setAlpha(0.0f);
        DOFade(line.group, alpha, kLineFadeIn);
    }
    // The earlier line's timer is cancelled before a new one starts, or it would hide this text
    // too soon. The time is counted from the start of the fade-in and from the text as shown, not
    // the key: 25 units at 0.1 give 2.5 s, and an empty text gives 0.
    cancelInvoke(line.hideMethod);
    invoke(line.hideMethod, static_cast<double>(engine::utf16Length(text)) * DurationPerCharacter());
}

void SubtitlesManager::fadeOut(const Line& line)
{
    if (!subtitlesEnabled()) {
        return;
    }
    if (!line.group) {
        // Nothing to fade: the line goes at once.
        (this->*line.disableLine)();
        return;
    }
    tweens().killAll(engine::TweenTarget(line.group));
    const engine::Ref<SubtitlesManager> self{*this};
    // The member pointer is copied because the Line is a temporary of the caller and is gone by
    // the time the fade completes.
    const auto disableLine = line.disableLine;
    DOFade(line.group, 0.0f, kLineFadeOut).onComplete([self, disableLine] {
        if (self) {
            (self.get()->*disableLine)();
        }
    });
}

void SubtitlesManager::disable(const Line& line)
{
    if (subtitlesEnabled() && line.content) {
        line.content->setActive(false);
    }
}

void SubtitlesManager::forceHide(const Line& line)
{
    // This stops the routines of the whole component, not just those of one line, while the
    // cancelled timer belongs to the given line alone. The line still leaves with the normal
    // fade-out.
    stopAllRoutines();
    cancelInvoke(line.hideMethod);
    fadeOut(line);
}
