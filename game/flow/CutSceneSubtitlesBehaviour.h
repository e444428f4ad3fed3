#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "game/flow/CutSceneSubtitleItem.h"

// A cutscene's title and subtitle lines, shown when the cutscene's timeline
// signals them: each signal shows the next line of its list, on the primary
// or the secondary subtitle line.
class CutSceneSubtitlesBehaviour : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CutSceneSubtitlesBehaviour>& type);

    // Back to the first lines; the title, when the cutscene has one.
    void StartSubtitles();
    // A signal past the end of its list is a warning and shows nothing.
    void ShowSubtitle();
    void ShowSecondarySubtitle();
    void EndSubtitles();

    std::vector<CutSceneSubtitleItem> subtitles;
    std::vector<CutSceneSubtitleItem> secondarySubtitles;
    std::string cutSceneTitleKey;
    int currentSubtitle = 0;
    int currentSecondarySubtitle = 0;

private:
    // The next key of the list, or none (with a warning) past its end.
    const std::string* nextKey(const std::vector<CutSceneSubtitleItem>& lines, int& current,
                               const char* which);
};
