/*
 * Each operation empties the handle before it resumes or destroys the frame, so code run by that
 * frame finds this owner already empty.
 */
#include "engine/tasks/OwnedCoroutine.h"

namespace engine::detail {

OwnedCoroutine& OwnedCoroutine::operator=(OwnedCoroutine&& other) noexcept
{
    if (this != &other) {
        reset();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

void OwnedCoroutine::resume()
{
    if (auto handle = std::exchange(handle_, {})) {
        handle.resume();
    }
}

void OwnedCoroutine::reset()
{
    if (auto handle = std::exchange(handle_, {})) {
        handle.destroy();
    }
}

} // namespace engine::detail
