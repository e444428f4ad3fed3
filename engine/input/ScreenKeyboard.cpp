#include "engine/input/ScreenKeyboard.h"

namespace engine {

namespace {

bool continuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

} // namespace

ScreenKeyboard::ScreenKeyboard(Runtime&) {}

void ScreenKeyboard::open(std::string initialText)
{
    text_ = std::move(initialText);
    status_ = ScreenKeyboardStatus::Visible;
}

bool ScreenKeyboard::type(std::string_view utf8)
{
    if (!visible()) {
        return false;
    }
    text_ += utf8;
    return true;
}

bool ScreenKeyboard::eraseLast()
{
    if (!visible()) {
        return false;
    }
    // One character back: its continuation bytes and its lead byte.
    while (!text_.empty() && continuationByte(text_.back())) {
        text_.pop_back();
    }
    if (!text_.empty()) {
        text_.pop_back();
    }
    return true;
}

void ScreenKeyboard::close(ScreenKeyboardStatus how)
{
    if (visible() && how != ScreenKeyboardStatus::Visible) {
        status_ = how;
    }
}

} // namespace engine
