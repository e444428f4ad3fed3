/*
 * Shows a list of pages one at a time while the time scale is zero. Opening, the next button and
 * the previous button each settle currentPage first and then go through RefreshContent, which
 * redraws everything from that index. The index therefore has to be a valid position in pages, or
 * 0 when there are none, before a refresh runs. Pages hold localization keys, not text, and are
 * translated at each refresh.
 */
#include "game/interface/VuzDiaryWindowController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void engine::FieldCodec<DiaryPage>::assign(DiaryPage& target, const Json& value, FieldReader& reader)
{
    if (!value.is_object()) {
        reader.fail("a diary page is {\"title\": key, \"content\": key}");
    }
    // A key left out keeps the value the target already had; an unknown key is reported, so a
    // misspelt one does not pass unnoticed.
    for (const auto& [key, member] : value.items()) {
        if (key == "title") {
            FieldCodec<std::string>::assign(target.title, member, reader);
        } else if (key == "content") {
            FieldCodec<std::string>::assign(target.content, member, reader);
        } else {
            reader.fail("unknown diary page key \"" + key + "\"");
        }
    }
}

engine::StaticInstance<VuzDiaryWindowController> VuzDiaryWindowController::instance;

void VuzDiaryWindowController::describe(engine::TypeBuilder<VuzDiaryWindowController>& type)
{
    type.field("previousButton", &VuzDiaryWindowController::previousButton)
        .field("nextButton", &VuzDiaryWindowController::nextButton)
        .field("title", &VuzDiaryWindowController::title)
        .field("content", &VuzDiaryWindowController::content)
        .field("pageNumber", &VuzDiaryWindowController::pageNumber)
        .field("pages", &VuzDiaryWindowController::pages)
        .field("window", &VuzDiaryWindowController::window)
        .method("ShowWindow", &VuzDiaryWindowController::ShowWindow)
        .method("CloseWindow", &VuzDiaryWindowController::CloseWindow)
        .method("OnClickNext", &VuzDiaryWindowController::OnClickNext)
        .method("OnClickPrevious", &VuzDiaryWindowController::OnClickPrevious);
}

void VuzDiaryWindowController::awake()
{
    instance.claim(*this);
    currentPage = 0;
    if (pages.empty()) {
        engine::Log::warning("the diary has no pages", object().name());
    }
}

void VuzDiaryWindowController::onDestroy()
{
    instance.release(*this);
}

void VuzDiaryWindowController::ShowWindow()
{
    // Reopening starts from the first page again, whatever page was showing at the last close.
    currentPage = 0;
    engine::Runtime::current()->time().setTimeScale(0.0);
    if (window) {
        window->setActive(true);
    } else {
        engine::Log::warning("the diary has no window object to show", object().name());
    }
    RefreshContent();
}

void VuzDiaryWindowController::CloseWindow()
{
    // Sets the scale to 1 outright; the scale in force before ShowWindow is not remembered.
    engine::Runtime::current()->time().setTimeScale(1.0);
    if (window) {
        window->setActive(false);
    }
}

void VuzDiaryWindowController::OnClickNext()
{
    turnTo(currentPage + 1);
}

void VuzDiaryWindowController::OnClickPrevious()
{
    turnTo(currentPage - 1);
}

void VuzDiaryWindowController::RefreshContent()
{
    // Held as a signed int so that count - 1 is -1 for an empty diary and the next button goes
    // off; unsigned arithmetic would wrap to a huge number. With three pages and currentPage 2,
    // previous works, next does not, and the number reads "3/3".
    const int count = static_cast<int>(pages.size());
    if (previousButton) {
        previousButton->setInteractable(currentPage > 0);
    }
    if (nextButton) {
        nextButton->setInteractable(currentPage < count - 1);
    }
    engine::Localization& localization = engine::Runtime::current()->service<engine::Localization>();
    // With no pages the pointer stays null, which blanks the title and content and gives "0/0".
    const DiaryPage* page = count > 0 ? &pages[static_cast<std::size_t>(currentPage)] : nullptr;
    if (title) {
        title->setText(page ? localization.translate(page->title) : std::string());
    }
    if (content) {
        content->setText(page ? localization.translate(page->content) : std::string());
    }
    if (pageNumber) {
        pageNumber->setText(std::to_string(page ? currentPage + 1 : 0) + "/" + std::to_string(count));
    }
}

bool VuzDiaryWindowController::isShown() const
{
    return window && window->activeSelf();
}

void VuzDiaryWindowController::turnTo(int page)
{
    // The buttons stop at the ends; a key sent from elsewhere must too.
    currentPage = std::clamp(page, 0, std::max(0, static_cast<int>(pages.size()) - 1));
    RefreshContent();
}
