#pragma once

#include <string>
#include <string_view>

// The digest the device identifier is made from.
class Encrypting {
public:
    // MD5 (RFC 1321) of the text's ASCII bytes, each character outside ASCII
    // taken as "?", written as 16 upper-case hexadecimal pairs joined by "-"
    // ("9E-10-7D-..."; 47 characters). `str` is UTF-8.
    static std::string MD5(std::string_view str);
};
