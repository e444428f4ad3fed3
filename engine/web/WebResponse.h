#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"

namespace engine {

// The outcome class of a web request.
enum class WebResult {
    InProgress,
    Success,             // an answer with status < 400
    ConnectionError,     // no answer: name, refused, TLS, time-out, abort, bad URL; status 0
    ProtocolError,       // an answer with status >= 400; its body is kept
    DataProcessingError, // the answer came but was not stored (file write, body limit)
};

template <>
struct EnumNames<WebResult> {
    static constexpr EnumName<WebResult> names[]{
        {WebResult::InProgress, "in progress"},
        {WebResult::Success, "success"},
        {WebResult::ConnectionError, "connection error"},
        {WebResult::ProtocolError, "protocol error"},
        {WebResult::DataProcessingError, "data processing error"},
    };
};

struct WebResponse {
    bool done() const { return result != WebResult::InProgress; }
    bool succeeded() const { return result == WebResult::Success; }

    WebResult result = WebResult::InProgress;
    // The final answer's HTTP status; 0 when none came.
    long status = 0;
    // Names the method, address (without user info, query or fragment) and
    // reason of a failure; empty on success, but for a final redirect answer
    // that was not followed, where it says why.
    std::string error;
    // The answer's body in memory: always for answers >= 300, otherwise
    // unless the request streams to a file.
    std::string body;
    // Body bytes received of the final answer (in memory or written to file).
    std::uint64_t bytes = 0;
    // The address of the final answer, after the redirects followed.
    std::string url;
};

} // namespace engine
