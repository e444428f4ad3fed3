#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/RuntimeTest.h"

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

// A fresh runtime over tests/fixtures/ui, the language set to English
// through the locale, and a 100 x 200 screen.
class UiTest : public enginetest::RuntimeTest {
protected:
    UiTest();
    ~UiTest() override;

    engine::UiSystem& ui() { return runtime().service<engine::UiSystem>(); }
    // Ends the run and makes a fresh runtime with the same screen.
    void restart();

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

private:
    void sizeScreen() { ui().screen().setSize(100, 200); }

    std::optional<std::string> savedLocale_;
};

} // namespace uitest
