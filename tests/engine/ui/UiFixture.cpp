/*
 * Sets up and tears down the run each UI test works in, and builds canvases, elements and buttons
 * for it. The constructor empties the shared call list and fixes the locale before the runtime
 * exists, then sizes the screen; the destructor ends the run and puts the locale back. Buttons and
 * CallLog both write to calls(), where tests read what ran.
 */
#include "tests/engine/ui/UiFixture.h"

#include <cstdlib>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

std::vector<std::string>& calls()
{
    // One list for the whole process, so it would carry notes from test to test if the constructor
    // did not clear it.
    static std::vector<std::string> recorded;
    return recorded;
}

void CallLog::describe(engine::TypeBuilder<CallLog>& type)
{
    type.field("button", &CallLog::button).method("Note", &CallLog::Note).method("Arm", &CallLog::Arm);
}

void CallLog::Arm()
{
    button->onClick.addListener([] { calls().push_back("armed listener"); });
}

UiTest::UiTest() : RuntimeTest("ui")
{
    calls().clear();
    if (const char* locale = std::getenv("LC_ALL")) {
        savedLocale_ = locale;
    }
    // Set before the runtime is made: its localization reads the language here.
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    sizeScreen();
}

UiTest::~UiTest()
{
    endRun();
    // An empty optional means the variable was not set at all, so it is removed rather than set to
    // an empty string.
    if (savedLocale_) {
        setenv("LC_ALL", savedLocale_->c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

void UiTest::restart()
{
    endRun();
    // The size is held by the runtime's UI system, so the new runtime has to be given it again.
    sizeScreen();
}

engine::Object& UiTest::canvas(const std::string& name, int sortOrder)
{
    engine::Object& root = *world().createObject(name);
    root.addComponent<engine::Canvas>()->setSortOrder(sortOrder);
    return root;
}

engine::Object& UiTest::element(const std::string& name, engine::Object& parent, engine::Vector2 anchorMin,
                                engine::Vector2 anchorMax)
{
    engine::Object& made = *world().createObject(name);
    made.setParent(&parent, false);
    engine::Ref<engine::RectTransform> rect = made.addComponent<engine::RectTransform>();
    rect->setAnchorMin(anchorMin);
    rect->setAnchorMax(anchorMax);
    // With no extra size the rectangle is exactly the area between its anchors.
    rect->setSizeDelta({0.0f, 0.0f});
    return made;
}

engine::Object& UiTest::button(const std::string& name, engine::Object& parent, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax)
{
    engine::Object& made = element(name, parent, anchorMin, anchorMax);
    // Pointer hits are found through graphics, so the button needs one to be reached.
    made.addComponent<engine::Image>();
    // The name is copied into the listener, which runs long after this call has returned.
    made.addComponent<engine::Button>()->onClick.addListener(
        [name] { calls().push_back(name + " clicked"); });
    return made;
}

std::string UiTest::hitName(engine::Vector2 pixel)
{
    const engine::Ref<engine::Graphic> hit = ui().raycast(pixel);
    return hit ? hit->object().name() : "nothing";
}

} // namespace uitest
