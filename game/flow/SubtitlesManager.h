#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"

namespace engine {
class CanvasGroup;
class Object;
class Text;
} // namespace engine

// The spoken lines and the cutscene title. Two subtitle lines (primary and
// secondary, so two speakers can overlap) each show a translated line, fade
// it in and hide it again after a time that grows with its length; lines
// appear only while the game manager's subtitles setting is on. The title
// fades in, stays and fades out whatever that setting says.
class SubtitlesManager : public engine::Component {
public:
    static void describe(engine::TypeBuilder<SubtitlesManager>& type);
    static engine::StaticInstance<SubtitlesManager> instance;

    void awake() override;
    void onDestroy() override;

    // Seconds a line stays per 16-bit text unit: twice as long in Chinese.
    double DurationPerCharacter() const;

    // Title
    void ShowTitle(const std::string& key);
    void HideTitle();
    void OnEndTitle();

    // Primary line
    void ShowLocalizedSubtitle(const std::string& txt, bool final);
    void ShowLocalizedMessageWithReplace(const std::string& txt, const std::string& replace);
    void HideMessage();
    void ForceHideMessage();
    void DisableMessage();

    // Secondary line
    void ShowSecondaryLocalizedSubtitle(const std::string& txt, bool final);
    // Shows on the primary line, exactly as ShowLocalizedMessageWithReplace.
    void ShowSecondaryLocalizedMessageWithReplace(const std::string& txt, const std::string& replace);
    void HideSecondaryMessage();
    void ForceHideSecondaryMessage();
    void DisableSecondaryMessage();

    // The title's label; its object carries the LocalizedText that shows the key.
    engine::Ref<engine::Text> title;
    // Taken from msgContent when it wakes.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Object> msgContent;
    engine::Ref<engine::Text> messageText;
    // Taken from secondaryMsgContent when it wakes.
    engine::Ref<engine::CanvasGroup> secondaryCanvasGroup;
    engine::Ref<engine::Object> secondaryMsgContent;
    engine::Ref<engine::Text> secondaryMessageText;
    // The opacity of a shown line.
    float alpha = 1.0f;
    // In double, so that a line's time is as exact as the frame clock: a
    // float's 0.1 makes 40 characters last a little over 4 s.
    double durationPerCaracter = 0.1;

private:
    // One subtitle line: its objects, the method name of its delayed hide
    // and what hides its object once it has faded out.
    struct Line {
        engine::Ref<engine::CanvasGroup>& group;
        engine::Ref<engine::Object>& content;
        engine::Ref<engine::Text>& text;
        const char* hideMethod;
        void (SubtitlesManager::*disableLine)();
        const char* name;
    };
    Line primary();
    Line secondary();

    static bool subtitlesEnabled();
    std::string lineText(const std::string& txt, bool final) const;
    void takeGroup(const Line& line);
    void show(const Line& line, const std::string& txt, bool final);
    void fadeOut(const Line& line);
    void disable(const Line& line);
    void forceHide(const Line& line);
};
