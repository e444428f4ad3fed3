#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A failed anonymous sign-in of the cloud SDK: its own message and the
// messages of the errors that caused it, outermost first.
class CloudSignInError : public std::runtime_error {
public:
    CloudSignInError(const std::string& message, std::vector<std::string> innerErrors);

    const std::vector<std::string>& innerErrors() const { return innerErrors_; }
    // The message followed by each inner error's, one per line.
    std::string fullText() const;

private:
    std::vector<std::string> innerErrors_;
};

} // namespace engine
