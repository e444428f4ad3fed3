#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// What the scene's methods were called with, in order.
std::vector<std::string>& calls();

// A target for authored calls. "Arm" adds a run-time listener to `button`
// from inside a click, to show that the click runs over a snapshot.
class CallLog : public engine::Component {
public:
    static void describe(engine::TypeBuilder<CallLog>& type);

    void Note(std::string text) { calls().push_back(text); }
    void Arm();

    engine::Ref<engine::Button> button;
};

// A fresh runtime over tests/fixtures/ui with its own data folder, the
// language set to English through the locale, and a 100 x 200 screen.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Runtime& runtime();
    engine::World& world() { return runtime().world(); }
    engine::UiSystem& ui() { return runtime().service<engine::UiSystem>(); }
    void start(int sceneIndex = 0);
    void frames(int count, double delta = 0.25);
    engine::Object& object(const std::string& name);
    template <class T>
    T& component(const std::string& objectName)
    {
        engine::Ref<T> found = object(objectName).getComponent<T>();
        if (!found) {
            throw std::runtime_error(objectName + " has no such component");
        }
        return *found;
    }

    // Built in code: a root canvas over the whole screen, and elements
    // inside a parent between two anchors (fractions of the parent).
    engine::Object& canvas(const std::string& name, int sortOrder = 0);
    engine::Object& element(const std::string& name, engine::Object& parent,
                            engine::Vector2 anchorMin = {0.0f, 0.0f},
                            engine::Vector2 anchorMax = {1.0f, 1.0f});
    // An element with an Image and a Button that notes "<name> clicked".
    engine::Object& button(const std::string& name, engine::Object& parent,
                           engine::Vector2 anchorMin = {0.0f, 0.0f},
                           engine::Vector2 anchorMax = {1.0f, 1.0f});
    std::string hitName(engine::Vector2 pixel);

    engine::LogCapture log_;
    std::filesystem::path dataFolder_;
    std::optional<std::string> savedLocale_;
    std::unique_ptr<engine::Runtime> runtime_;
};

} // namespace uitest
