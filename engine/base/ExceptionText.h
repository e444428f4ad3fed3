#pragma once

#include <exception>
#include <string>

namespace engine {

// The message of a caught exception, for the log ("unknown exception" for
// anything that is not a std::exception).
std::string exceptionText(const std::exception_ptr& error);

} // namespace engine
