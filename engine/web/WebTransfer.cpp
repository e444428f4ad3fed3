/*
 * Creates, ends and releases one request's handle, reaching WebMulti through a weak pointer that
 * may have expired.
 */
#include "engine/web/WebTransfer.h"

#include "engine/web/CurlTransfer.h"
#include "engine/web/WebMulti.h"

namespace engine {

// curl_ is built from request_ and token_, and task_ from completion_, so the members must stay
// declared in that order.
WebTransfer::WebTransfer(WebRequest request, CancellationToken token, std::weak_ptr<detail::WebMulti> multi)
    : request_(std::move(request)), token_(std::move(token)), multi_(std::move(multi)),
      curl_(std::make_unique<detail::CurlTransfer>(request_, token_)), task_(completion_.task())
{
}

WebTransfer::~WebTransfer()
{
    if (!done()) {
        if (const std::shared_ptr<detail::WebMulti> multi = multi_.lock()) {
            multi->forget(*this);
        }
    }
}

void WebTransfer::dispose()
{
    if (done()) {
        return;
    }
    if (const std::shared_ptr<detail::WebMulti> multi = multi_.lock()) {
        multi->abort(*this, "aborted");
    }
}

} // namespace engine
