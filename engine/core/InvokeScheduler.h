#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"

namespace engine {

class Component;
class Time;

// Delayed and repeating calls of a component's methods by name, on scaled
// time. Calls still fire while their component is disabled or its object
// inactive; they are dropped once its destroy is requested.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const Time& time) : time_(time) {}

    void invoke(Component& host, const std::string& method, double delay);
    void invokeRepeating(Component& host, const std::string& method, double delay, double interval);
    void cancel(const Component& host, const std::string& method);
    void cancelAll(const Component& host);
    bool isInvoking(const Component& host, const std::string& method) const;
    bool isInvoking(const Component& host) const;

    // The delayed-call phase: due calls by due time, then scheduling order.
    void runPhase();

private:
    struct Pending {
        std::uint64_t order = 0;
        Component* host = nullptr;
        Lifetime life;
        std::string method;
        double due = 0.0;
        double interval = 0.0;
    };

    bool schedule(Component& host, const std::string& method, double delay, double interval);
    void dropEnded();

    const Time& time_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 1;
};

} // namespace engine
