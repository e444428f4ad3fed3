/*
 * Rethrows the held exception to find its type; the pointer must not be null, as rethrowing null
 * is undefined.
 */
#include "engine/base/ExceptionText.h"

namespace engine {

std::string exceptionText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace engine
