/*
 * Turns the outcome of a web request into a fixed lower-case text.
 */
#include "engine/web/WebResponse.h"

namespace engine {

const char* webResultName(WebResult result)
{
    switch (result) {
    case WebResult::InProgress:
        return "in progress";
    case WebResult::Success:
        return "success";
    case WebResult::ConnectionError:
        return "connection error";
    case WebResult::ProtocolError:
        return "protocol error";
    case WebResult::DataProcessingError:
        return "data processing error";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

} // namespace engine
