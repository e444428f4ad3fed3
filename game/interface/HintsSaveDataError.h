#pragma once

#include <stdexcept>
#include <string>

// A stored hint document that cannot be read: not JSON, or a member of the
// wrong type. The message names the preference and the member, never the
// stored text.
class HintsSaveDataError : public std::runtime_error {
public:
    explicit HintsSaveDataError(const std::string& message) : std::runtime_error(message) {}
};
