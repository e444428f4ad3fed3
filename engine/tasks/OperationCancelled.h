#pragma once

#include <stdexcept>

namespace engine {

// What an awaiter receives from a task that ended cancelled. A task whose
// body lets it escape ends cancelled too, not failed, so a forgotten
// cancelled task stays quiet.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("operation cancelled") {}
    explicit OperationCancelled(const std::string& what) : std::runtime_error(what) {}
};

} // namespace engine
