#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from outside (a file, an argument) shown in a message: between single
// quotes, with every byte a terminal could act on spelled out, so that a NUL
// or an escape sequence in a file reaches the reader as "\x00" or "\x1b"
// and never as itself. Well-formed UTF-8 beyond ASCII is kept as it is, and
// so is a backslash (the message is for reading, not for reading back).
//   quotedText("walk\n")  -> "'walk\n'" (a backslash and an n)
std::string quotedText(std::string_view text);

// The same spelling without the quotes, for a message that is outside text
// as a whole (an error read from a library that echoes its input).
std::string escapedText(std::string_view text);

} // namespace engine
