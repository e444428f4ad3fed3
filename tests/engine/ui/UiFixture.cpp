#include "tests/engine/ui/UiFixture.h"

#include <cstdlib>
#include <random>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

std::vector<std::string>& calls()
{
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

void UiTest::SetUp()
{
    calls().clear();
    if (const char* locale = std::getenv("LC_ALL")) {
        savedLocale_ = locale;
    }
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    std::random_device seed;
    dataFolder_ = std::filesystem::temp_directory_path() / ("ui-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataFolder_);
}

void UiTest::TearDown()
{
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
    if (savedLocale_) {
        setenv("LC_ALL", savedLocale_->c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

engine::Runtime& UiTest::runtime()
{
    if (!runtime_) {
        engine::RuntimeOptions options;
        options.contentFolder = std::filesystem::path(GAME_TEST_FIXTURES) / "ui";
        options.dataFolder = dataFolder_;
        runtime_ = std::make_unique<engine::Runtime>(options);
        runtime_->service<engine::UiSystem>().screen().setSize(100, 200);
    }
    return *runtime_;
}

void UiTest::start(int sceneIndex)
{
    ASSERT_TRUE(runtime().start(sceneIndex));
}

void UiTest::frames(int count, double delta)
{
    for (int i = 0; i < count; ++i) {
        runtime().step(delta);
    }
}

engine::Object& UiTest::object(const std::string& name)
{
    engine::Ref<engine::Object> found = world().findObject(name, true);
    if (!found) {
        throw std::runtime_error("no object " + name);
    }
    return *found;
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
    rect->setSizeDelta({0.0f, 0.0f});
    return made;
}

engine::Object& UiTest::button(const std::string& name, engine::Object& parent, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax)
{
    engine::Object& made = element(name, parent, anchorMin, anchorMax);
    made.addComponent<engine::Image>();
    made.addComponent<engine::Button>()->onClick.addListener(
        [name] { calls().push_back(name + " clicked"); });
    return made;
}

std::string UiTest::hitName(engine::Vector2 pixel)
{
    const engine::Ref<engine::Graphic> hit = ui().raycast(pixel);
    return hit ? hit->object().name() : "nothing";
}

ENGINE_COMPONENT(CallLog)

} // namespace uitest
