/*
 * Walks an on-screen keyboard through opening, typing, erasing and closing. Its status decides
 * what is accepted: text changes only while it is visible, and closing freezes both text and
 * outcome until it is opened again.
 */
#include "engine/input/ScreenKeyboard.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScreenKeyboard, TakesTextOnlyWhileVisibleAndKeepsItOnceClosed)
{
    ScreenKeyboard keyboard;
    EXPECT_FALSE(keyboard.visible());
    EXPECT_FALSE(keyboard.type("lost")) << "closed before it is ever opened";

    keyboard.open("");
    EXPECT_EQ(keyboard.status(), ScreenKeyboardStatus::Visible);
    EXPECT_TRUE(keyboard.type("Gh"));
    EXPECT_TRUE(keyboard.type("ost"));
    keyboard.close(ScreenKeyboardStatus::Canceled);
    EXPECT_EQ(keyboard.status(), ScreenKeyboardStatus::Canceled);
    EXPECT_EQ(keyboard.text(), "Ghost") << "a cancelled keyboard still holds its text";

    EXPECT_FALSE(keyboard.type("s"));
    EXPECT_FALSE(keyboard.eraseLast());
    keyboard.close(ScreenKeyboardStatus::Done);
    // The first close wins: the later Done neither replaces Canceled nor touches the text.
    EXPECT_EQ(keyboard.status(), ScreenKeyboardStatus::Canceled) << "a closed keyboard stays as it closed";
    EXPECT_EQ(keyboard.text(), "Ghost");

    keyboard.open("start");
    EXPECT_EQ(keyboard.text(), "start") << "opening again starts over";
    keyboard.close(ScreenKeyboardStatus::Visible);
    EXPECT_TRUE(keyboard.visible()) << "closing as visible is no close";
}

TEST(ScreenKeyboard, ErasingTakesBackWholeCharacters)
{
    ScreenKeyboard keyboard;
    keyboard.open("a");
    // These are a two-byte and a three-byte UTF-8 character, so erasing has to remove three bytes,
    // then two. Dropping single bytes would leave broken text.
    keyboard.type("\xC3\xB1\xE4\xB8\xAD"); // n with tilde, then a Chinese character
    ASSERT_TRUE(keyboard.eraseLast());
    EXPECT_EQ(keyboard.text(), "a\xC3\xB1");
    keyboard.eraseLast();
    EXPECT_EQ(keyboard.text(), "a");
    keyboard.eraseLast();
    // The result tells that the keyboard was visible, not that a character was removed.
    EXPECT_TRUE(keyboard.eraseLast()) << "erasing an empty line does nothing";
    EXPECT_EQ(keyboard.text(), "");
}

} // namespace
} // namespace engine
