/*
 * Steps through two independent lists of translation keys and sends each key to the
 * SubtitlesManager. StartSubtitles rewinds both positions, each show method takes the next key of
 * its own list through nextKey, and EndSubtitles hides both lines.
 */
#include "game/flow/CutSceneSubtitlesBehaviour.h"

#include "engine/base/Log.h"
#include "game/flow/SubtitlesManager.h"

void CutSceneSubtitlesBehaviour::describe(engine::TypeBuilder<CutSceneSubtitlesBehaviour>& type)
{
    type.field("subtitles", &CutSceneSubtitlesBehaviour::subtitles)
        .field("secondarySubtitles", &CutSceneSubtitlesBehaviour::secondarySubtitles)
        .field("cutSceneTitleKey", &CutSceneSubtitlesBehaviour::cutSceneTitleKey)
        .method("StartSubtitles", &CutSceneSubtitlesBehaviour::StartSubtitles)
        .method("ShowSubtitle", &CutSceneSubtitlesBehaviour::ShowSubtitle)
        .method("ShowSecondarySubtitle", &CutSceneSubtitlesBehaviour::ShowSecondarySubtitle)
        .method("EndSubtitles", &CutSceneSubtitlesBehaviour::EndSubtitles);
}

void CutSceneSubtitlesBehaviour::StartSubtitles()
{
    // Rewound before the title is tested, so a cutscene without a title also starts from its first
    // lines.
    currentSubtitle = 0;
    currentSecondarySubtitle = 0;
    if (cutSceneTitleKey.empty()) {
        return;
    }
    engine::Log::info("cutscene title " + cutSceneTitleKey, object().name());
    if (SubtitlesManager::instance) {
        SubtitlesManager::instance->ShowTitle(cutSceneTitleKey);
    }
}

const std::string* CutSceneSubtitlesBehaviour::nextKey(const std::vector<CutSceneSubtitleItem>& lines,
                                                       int& current, const char* which)
{
    // With two lines, the first two signals show indices 0 and 1; the third finds current at 2,
    // warns and leaves it there, as does each later one.
    if (current < 0 || current >= static_cast<int>(lines.size())) {
        engine::Log::warning(std::string("no ") + which + " subtitle line " + std::to_string(current) +
                                 " to show (the list holds " + std::to_string(lines.size()) + ")",
                             object().path());
        return nullptr;
    }
    // The pointer refers to the caller's list and holds only while that list is not changed.
    const std::string* key = &lines[static_cast<std::size_t>(current)].subtitleKey;
    // Advances even when no SubtitlesManager exists to show the line, so the position keeps pace
    // with the signals.
    current += 1;
    engine::Log::info(std::string(which) + " subtitle " + *key, object().name());
    return key;
}

void CutSceneSubtitlesBehaviour::ShowSubtitle()
{
    const std::string* key = nextKey(subtitles, currentSubtitle, "primary");
    if (key && SubtitlesManager::instance) {
        SubtitlesManager::instance->ShowLocalizedSubtitle(*key, false);
    }
}

void CutSceneSubtitlesBehaviour::ShowSecondarySubtitle()
{
    const std::string* key = nextKey(secondarySubtitles, currentSecondarySubtitle, "secondary");
    if (key && SubtitlesManager::instance) {
        SubtitlesManager::instance->ShowSecondaryLocalizedSubtitle(*key, false);
    }
}

void CutSceneSubtitlesBehaviour::EndSubtitles()
{
    if (SubtitlesManager::instance) {
        SubtitlesManager::instance->HideMessage();
        SubtitlesManager::instance->HideSecondaryMessage();
    }
}
