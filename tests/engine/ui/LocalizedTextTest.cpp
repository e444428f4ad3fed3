/*
 * Checks that a LocalizedText keeps the Text on its own object in step with the current language
 * and its key. Both components come from "Label" in the started scene. Each step changes the
 * language, the enabled state or the key and reads the text straight after, with no frame run
 * between, so the update must happen inside the call.
 */
#include "engine/ui/LocalizedText.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

class LocalizedTextTest : public UiTest {};

TEST_F(LocalizedTextTest, AKeyedTextTranslatesOnEnableOnALanguageChangeAndOnANewKey)
{
    start(1);
    engine::Localization& localization = runtime().service<engine::Localization>();
    engine::Text& label = component<engine::Text>("Label");
    engine::LocalizedText& keyed = component<engine::LocalizedText>("Label");
    EXPECT_EQ(label.text(), "Play");

    localization.setCurrentLanguage("Spanish");
    EXPECT_EQ(label.text(), "Jugar") << "inside the change";

    keyed.setEnabled(false);
    localization.setCurrentLanguage("English");
    EXPECT_EQ(label.text(), "Jugar") << "a disabled one waits";
    keyed.setEnabled(true);
    EXPECT_EQ(label.text(), "Play");

    keyed.setKey("pause_title");
    EXPECT_EQ(label.text(), "Paused");
    keyed.setKey("no_such_key");
    EXPECT_EQ(label.text(), "no_such_key") << "the key stands in for a missing text";

    world().destroy(label.object());
    // One frame runs before the listener count is read, so the destroyed label has had a frame to
    // go.
    frames(1);
    EXPECT_TRUE(localization.setCurrentLanguage("Spanish")) << "a destroyed label has left the listeners";
    EXPECT_EQ(localization.languageChanged.subscriberCount(), 0u);
}

} // namespace
} // namespace uitest
