#pragma once

#include <stdexcept>

// A save text or binary that is not a module record; the message says where
// (the member, or the byte offset) and why.
class LocalSaveDataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
