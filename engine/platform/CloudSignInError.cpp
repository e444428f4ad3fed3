/*
 * Keeps the causes of a failure beside the message that what() returns, and joins both on request;
 * without causes the text is the prefixed message alone.
 */
#include "engine/platform/CloudSignInError.h"

namespace engine {

CloudSignInError::CloudSignInError(const std::string& message, std::vector<std::string> innerErrors)
    : std::runtime_error(message), innerErrors_(std::move(innerErrors))
{
}

std::string CloudSignInError::fullText() const
{
    std::string text = std::string("CloudSignInError: ") + what();
    for (const std::string& inner : innerErrors_) {
        text += "\n ---> " + inner;
    }
    return text;
}

} // namespace engine
