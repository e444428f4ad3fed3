#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticInstance.h"
#include "engine/core/TypeBuilder.h"
#include "game/interface/DiaryPage.h"

namespace engine {
class Button;
class Object;
class Text;
} // namespace engine

// The enemy's diary, read page by page over the stopped game: it opens on
// the first page, shows the page's title and text, "page/count", and lets
// the previous and next buttons work only where there is a page to go to.
class VuzDiaryWindowController : public engine::Component {
public:
    static void describe(engine::TypeBuilder<VuzDiaryWindowController>& type);
    static engine::StaticInstance<VuzDiaryWindowController> instance;

    void awake() override;
    void onDestroy() override;

    // Page 1, time stopped, the window shown.
    void ShowWindow();
    // Time at normal speed again, the window hidden.
    void CloseWindow();
    // A step past either end stays on the end page.
    void OnClickNext();
    void OnClickPrevious();
    void RefreshContent();
    bool isShown() const;

    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Text> pageNumber;
    std::vector<DiaryPage> pages;
    int currentPage = 0;
    engine::Ref<engine::Object> window;

private:
    void turnTo(int page);
};
