#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/MessagesView.h"

namespace engine {
class CanvasGroup;
class Object;
class Text;
} // namespace engine

// The one message line over the game: a localized text on a panel that fades
// in, stays for the time asked (or until taken away) and fades out. There is
// no queue: each request replaces what is shown and moves its hide. Times are
// seconds of game time, so a paused game keeps its message.
class MessagesManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<MessagesManager>& type);
    static engine::StaticInstance<MessagesManager> instance;

    // Stays until taken away when passed as the plain form's duration.
    static constexpr float kUntilHidden = -1.0f;

    void awake() override;
    void onDestroy() override;

    // Shows the translation of `txt` (the key itself when it has none); an
    // empty key changes nothing and cancels nothing.
    void ShowLocalizedMessage(const std::string& txt, float duration);
    // The same after `delay` seconds (at once when it is 0); a later delayed
    // show of this form replaces a pending one.
    void ShowLocalizedMessage(const std::string& txt, float duration, float delay);
    // Shows the translation with every "{0}" filled with `replace`; it always
    // hides after `duration`.
    void ShowLocalizedMessageWithReplace(const std::string& txt, const std::string& replace, float duration);
    void ShowLocalizedMessageWithReplace(const std::string& txt, const std::string& replace, float duration,
                                         float delay);
    // Fades the panel out and then hides it; pending shows and hides stay.
    void HideMessage();
    // Drops pending delayed shows and the pending hide, then HideMessage().
    void ForceHideMessage();
    // Hides the panel at once.
    void DisableMessage();

    // The panel; its CanvasGroup is taken when the manager wakes.
    engine::Ref<engine::Object> msgContent;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The opacity the panel fades in to.
    float alpha = 1.0f;
    // Told each request as it is made (a view that shows nothing when none is
    // bound).
    std::shared_ptr<MessagesView> view;

private:
    void showNow(const std::string& text);
    engine::Routine showAfter(std::string txt, float duration, float delay);
    engine::Routine showWithReplaceAfter(std::string txt, std::string replace, float duration, float delay);

    engine::RoutineHandle delayedShow_;
    engine::RoutineHandle delayedShowWithReplace_;
};
