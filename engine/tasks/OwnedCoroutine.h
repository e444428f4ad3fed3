#pragma once

#include <coroutine>
#include <utility>

namespace engine::detail {

// A suspended coroutine and the duty to end it: whoever holds one either
// resumes it or, when dropped, destroys its frame, so a wait that never ends
// still frees its frame and runs the cleanup of its locals.
class OwnedCoroutine {
public:
    OwnedCoroutine() = default;
    explicit OwnedCoroutine(std::coroutine_handle<> handle) : handle_(handle) {}
    OwnedCoroutine(OwnedCoroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    OwnedCoroutine& operator=(OwnedCoroutine&& other) noexcept;
    OwnedCoroutine(const OwnedCoroutine&) = delete;
    OwnedCoroutine& operator=(const OwnedCoroutine&) = delete;
    ~OwnedCoroutine() { reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Gives up ownership, then resumes: the coroutine may end or move on.
    void resume();
    // Destroys the frame now.
    void reset();

private:
    std::coroutine_handle<> handle_;
};

} // namespace engine::detail
