#pragma once

#include <functional>
#include <memory>
#include <stop_token>

namespace engine {

// Keeps an onCancel callback registered; destroying it unregisters the
// callback (waiting for it to finish if it runs on another thread).
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&&) noexcept = default;
    CancellationRegistration& operator=(CancellationRegistration&&) noexcept = default;
    ~CancellationRegistration() = default;

private:
    friend class CancellationToken;
    using Callback = std::stop_callback<std::function<void()>>;
    explicit CancellationRegistration(std::unique_ptr<Callback> callback) : callback_(std::move(callback)) {}

    std::unique_ptr<Callback> callback_;
};

// The reading side of a CancellationSource. A default token (none()) belongs
// to no source and is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken none() { return {}; }

    bool isCancellationRequested() const { return token_.stop_requested(); }
    bool canBeCancelled() const { return token_.stop_possible(); }

    // Runs `callback` inside the cancel() that cancels the source, or at once
    // when it is already cancelled; never for none(). A callback's exception
    // is logged, so one bad callback cannot stop the others or the process.
    [[nodiscard]] CancellationRegistration onCancel(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::stop_token token) : token_(std::move(token)) {}

    std::stop_token token_;
};

} // namespace engine
