/*
 * Runs one HTTP request on a curl easy handle, setting the same handle up afresh for each redirect
 * it follows. prepare checks the request and readies the first hop; the driver runs the handle and
 * passes curl's code to finishHop, which sets up the next hop or settles the response. During a
 * hop, curl calls onWrite, onHeader and onProgress, which gather the body in memory or in a
 * temporary file and note the time of the last activity. When a callback breaks the hop off, it
 * leaves the reason in writeError_ or callbackStop_, and finishHop reads these to tell such a
 * break from a network failure.
 */
#include "engine/web/CurlTransfer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <system_error>
#include <type_traits>
#include <utility>

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/web/WebUrl.h"

namespace engine::detail {
namespace {

// curl_easy_setopt is variadic, so a callback with the wrong integer type could pass unnoticed and
// be called with mismatched arguments.
static_assert(std::is_same_v<curl_off_t, std::int64_t>, "onProgress takes curl_off_t as std::int64_t");

std::once_flag curlStarted;
// Shared by the whole process, so two transfers to the same target never get the same temporary
// name; atomic because transfers may run on several threads.
std::atomic<std::uint64_t> temporaryCount{0};

std::string lowerCase(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Header names are tokens; a value may not break the line, or it would
// smuggle further headers into the request.
bool isValidHeader(const WebHeader& header)
{
    if (header.name.empty()) {
        return false;
    }
    for (unsigned char c : header.name) {
        if (c <= 32 || c >= 127 || c == ':') {
            return false;
        }
    }
    return header.value.find_first_of("\r\n") == std::string::npos;
}

// Compares in lower case, as HTTP header names ignore case: "Cookie" and "COOKIE" both count.
bool isCredential(const WebHeader& header)
{
    const std::string name = lowerCase(header.name);
    return name == "authorization" || name == "proxy-authorization" || name == "cookie";
}

// Other 3xx answers, such as 304, are final answers even if they carry a Location.
bool isRedirectStatus(long status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Raises anything below 1 to 1, because curl reads a time-out of 0 as its default rather than as
// "no time left". A deadline passed by 20 ms gives -20, so curl gets 1 and times out almost at
// once.
long milliseconds(std::chrono::milliseconds value)
{
    return static_cast<long>(std::max<std::chrono::milliseconds::rep>(value.count(), 1));
}

// Beside the target, named as Files::writeAtomic names its temporaries, so
// Files::removeStaleTemporaries also clears those of a killed download.
std::filesystem::path temporaryBeside(const std::filesystem::path& target)
{
    // For "/data/a.bin" in process 812 with the counter at 3, this gives "/data/.a.bin.812.3.tmp".
    // Being in the target's own directory lets keepFile put it in place with a plain rename.
    return target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(temporaryCount.fetch_add(1)) + ".tmp");
}

} // namespace

void CurlTransfer::initializeLibrary()
{
    std::call_once(curlStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Works on copies of the address, method, body and headers, since redirects change them while
// request_ keeps the limits and the download path.
CurlTransfer::CurlTransfer(const WebRequest& request, CancellationToken token)
    : request_(request), token_(std::move(token)), url_(request.url), method_(request.method),
      body_(request.body), headers_(request.headers)
{
    initializeLibrary();
    response_.url = request.url;
}

CurlTransfer::~CurlTransfer()
{
    // Removes a temporary that was not renamed into place. The handle goes before the header list,
    // because curl keeps a pointer to the list rather than a copy.
    discardFile();
    if (handle_ != nullptr) {
        curl_easy_cleanup(handle_);
    }
    curl_slist_free_all(static_cast<curl_slist*>(headerList_));
}

std::optional<WebResponse> CurlTransfer::prepare()
{
    // The total time-out counts from here over all hops. The stall clock starts here too, so time
    // spent connecting without any data counts as a stall.
    started_ = Clock::now();
    lastActivity_ = started_;
    if (!WebUrl::isSupported(url_)) {
        return finish(WebResult::ConnectionError, 0,
                      describe("refused: only http and https addresses are supported"));
    }
    if (request_.maxRedirects < 0) {
        return finish(WebResult::ConnectionError, 0,
                      describe("refused: a redirect limit of " + std::to_string(request_.maxRedirects) +
                               " is below 0"));
    }
    for (const WebHeader& header : headers_) {
        if (!isValidHeader(header)) {
            return finish(WebResult::ConnectionError, 0,
                          describe("refused: header '" + header.name + "' is not a valid HTTP header"));
        }
    }
    if (token_.isCancellationRequested()) {
        return abort("aborted: cancelled");
    }
    handle_ = curl_easy_init();
    if (handle_ == nullptr) {
        return fail("failed: no curl handle");
    }
    setUpHop();
    return std::nullopt;
}

// Needs url_, method_, body_ and headers_ to be final for the hop: curl keeps pointers into body_,
// which must not change until the next set-up.
void CurlTransfer::setUpHop()
{
    CURL* curl = handle_;
    resetHop();
    // Clears the options of the last hop, so a POST's body settings or a HEAD's missing body do
    // not carry over to a hop with another method.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // curl reports the redirect target instead of going there, which leaves the decision to
    // followRedirect.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for time-outs, since they act on the whole process and
    // transfers may run on any thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CurlTransfer::onWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    // Without this curl never calls onProgress, and a cancel or stall would go unnoticed inside a
    // running transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // Refuses an answer that announces a longer body before any of it comes;
    // onWrite counts the bytes of one that does not announce its length.
    // (0 would mean no limit to curl: onWrite alone keeps that one.)
    if (request_.bodyLimit > 0) {
        // bodyLimit is unsigned and curl_off_t signed, so a larger value is capped here instead of
        // turning negative in the cast.
        const auto limit =
            std::min<std::uint64_t>(request_.bodyLimit, std::numeric_limits<curl_off_t>::max());
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
    }

    if (request_.timeout) {
        // Each hop gets what is left of the total: with a time-out of 10000 ms and a redirect
        // arriving after 3000 ms, the next hop has 7000 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(started_ + *request_.timeout -
                                                                                Clock::now());
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds(left));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(left));
    } else {
        // No total limit: the stall limit (limitReached) stops a dead peer.
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request_.connectTimeout));
    }

    curl_slist* list = nullptr;
    for (const WebHeader& header : headers_) {
        // curl takes "Name:" with nothing after it as an order to drop the header; "Name;" is its
        // form for sending one with an empty value.
        const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        list = curl_slist_append(list, line.c_str());
    }
    switch (method_) {
    case WebMethod::Get:
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        break;
    case WebMethod::Head:
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        break;
    case WebMethod::Post: {
        const std::string type =
            request_.contentType.empty() ? "application/octet-stream" : request_.contentType;
        list = curl_slist_append(list, ("Content-Type: " + type).c_str());
        // Servers that never answer "100 Continue" would cost every larger
        // body a second of waiting.
        list = curl_slist_append(list, "Expect:");
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        break;
    }
    }
    // The reset above already made curl forget the old list, so it can be freed before the new one
    // is handed over.
    curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    headerList_ = list;
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
}

void CurlTransfer::resetHop()
{
    routeDecided_ = false;
    toFile_ = false;
    received_.clear();
    bytes_ = 0;
    writeError_.clear();
    errorText_[0] = '\0';
    discardFile();
}

// The order of the checks matters: breaks caused by the callbacks come first, then curl's own
// errors, then redirects, then the status. The driver must have taken the handle off its multi
// handle, because a followed redirect resets it here.
CurlTransfer::Step CurlTransfer::finishHop(int curlCode)
{
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    // Closing first lets a late write error reach writeError_ before keepFile decides about the
    // file.
    closeFile();

    if (code == CURLE_FILESIZE_EXCEEDED) {
        writeError_ = bodyLimitText();
    }
    if ((code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) && !writeError_.empty()) {
        // Nothing of an answer that could not be stored is kept.
        discardFile();
        received_.clear();
        finish(WebResult::DataProcessingError, status, describe(writeError_));
        return Step::Done;
    }
    // onProgress broke the hop off. Its stored reason tells a cancel, which is not logged, from a
    // stall, which is.
    if (code == CURLE_ABORTED_BY_CALLBACK && callbackStop_) {
        stop(*callbackStop_);
        return Step::Done;
    }
    if (code != CURLE_OK) {
        std::string reason = curl_easy_strerror(code);
        if (errorText_[0] != '\0') {
            reason += " (" + std::string(errorText_) + ")";
        }
        discardFile();
        finish(WebResult::ConnectionError, 0, describe("failed: " + reason));
        return Step::Done;
    }

    char* location = nullptr;
    // The address is already absolute, with a relative Location resolved by curl. The string
    // belongs to the handle; passing it to followRedirect copies it, so it outlives the reset in
    // setUpHop.
    curl_easy_getinfo(handle_, CURLINFO_REDIRECT_URL, &location);
    if (isRedirectStatus(status) && location != nullptr && followRedirect(status, location)) {
        return Step::Follow;
    }
    // The body of an error answer stayed in memory and goes into the response, so the caller can
    // read the server's explanation.
    if (status >= 400) {
        discardFile();
        finish(WebResult::ProtocolError, status, describe("answered HTTP " + std::to_string(status)));
        return Step::Done;
    }
    // The second condition covers a successful answer without a body: onWrite never ran, so
    // toFile_ is still false. A redirect that was not followed fails it and leaves the target
    // untouched.
    if (toFile_ || (!request_.downloadFile.empty() && method_ != WebMethod::Head && status < 300)) {
        if (!keepFile()) {
            finish(WebResult::DataProcessingError, status, describe(writeError_));
            return Step::Done;
        }
    }
    // A redirect not followed (limit, scheme) is the final answer, with the
    // reason it was not followed.
    finish(WebResult::Success, status, redirectNote_.empty() ? std::string() : describe(redirectNote_));
    return Step::Done;
}

bool CurlTransfer::followRedirect(long status, const std::string& target)
{
    const std::string shown = "redirect to '" + WebUrl::loggable(target) + "' not followed: ";
    // With a limit of 2, redirects_ is 0 and 1 for the first two redirects, which are followed;
    // the third finds 2 and is refused.
    if (redirects_ >= request_.maxRedirects) {
        redirectNote_ = shown + redirectLimitText();
        return false;
    }
    if (!WebUrl::isSupported(target)) {
        redirectNote_ = shown + "only http and https addresses are supported";
        return false;
    }
    if (!WebUrl::redirectAllowed(url_, target)) {
        redirectNote_ = shown + "https never goes back to http";
        return false;
    }
    // Must compare before url_ is overwritten. The credentials are gone for the rest of the
    // request, even if a later redirect returns to the first host.
    if (!WebUrl::sameOrigin(url_, target)) {
        std::erase_if(headers_, isCredential);
    }
    // 303 always asks again with GET; 301 and 302 turn a POST into a GET as
    // browsers do; 307 and 308 repeat the request as it was.
    if ((status == 303 && method_ != WebMethod::Head) ||
        ((status == 301 || status == 302) && method_ == WebMethod::Post)) {
        method_ = WebMethod::Get;
        body_.clear();
    }
    url_ = target;
    ++redirects_;
    setUpHop();
    return true;
}

std::string CurlTransfer::redirectLimitText() const
{
    if (request_.maxRedirects == 0) {
        return "the request follows no redirect";
    }
    return "limit of " + std::to_string(request_.maxRedirects) + " reached";
}

// Shared by onProgress and limitReached, so both apply the same rules. The stall limit counts only
// without a total time-out, and a cancel wins when both apply.
std::optional<CurlTransfer::Stop> CurlTransfer::stopReason() const
{
    if (token_.isCancellationRequested()) {
        return Stop{"aborted: cancelled", true};
    }
    if (!request_.timeout && Clock::now() - lastActivity_ > request_.stallLimit) {
        return Stop{"time-out: no data moved for " + std::to_string(request_.stallLimit.count()) + " ms",
                    false};
    }
    return std::nullopt;
}

// For the driver to call between steps of curl. Once the request is over it keeps returning the
// same final response.
std::optional<WebResponse> CurlTransfer::limitReached()
{
    if (response_.done()) {
        return response_;
    }
    if (std::optional<Stop> why = stopReason()) {
        return stop(*why);
    }
    return std::nullopt;
}

WebResponse CurlTransfer::stop(const Stop& why)
{
    return why.byCaller ? abort(why.reason) : fail(why.reason);
}

// Does nothing once a result exists, so a late cancel cannot replace a finished answer.
WebResponse CurlTransfer::abort(const std::string& reason)
{
    if (response_.done()) {
        return response_;
    }
    closeFile();
    discardFile();
    return finish(WebResult::ConnectionError, 0, describe(reason), Notice::Quiet);
}

WebResponse CurlTransfer::fail(const std::string& reason)
{
    if (response_.done()) {
        return response_;
    }
    closeFile();
    discardFile();
    return finish(WebResult::ConnectionError, 0, describe(reason));
}

// Must run before the next change of url_, since the response reports the address of the hop that
// ended the request. A non-empty error is logged even with Success, which is how an unfollowed
// redirect shows up.
WebResponse CurlTransfer::finish(WebResult result, long status, std::string error, Notice notice)
{
    response_.result = result;
    response_.status = status;
    response_.error = std::move(error);
    response_.body = std::move(received_);
    response_.bytes = bytes_;
    response_.url = url_;
    received_.clear();
    if (notice == Notice::Logged && !response_.error.empty()) {
        Log::warning(response_.error, "web");
    }
    return response_;
}

std::string CurlTransfer::describe(const std::string& what) const
{
    // Uses the current hop's method and address, so after a POST was redirected into a GET the
    // text says GET.
    return std::string(webMethodName(method_)) + " " + WebUrl::loggable(url_) + " " + what;
}

std::string CurlTransfer::bodyLimitText() const
{
    return "refused: the answer's body is over the limit of " + std::to_string(request_.bodyLimit) + " bytes";
}

// Returning less than `length` makes curl end the hop with CURLE_WRITE_ERROR, which finishHop
// pairs with writeError_. curl may call this many times per answer, so the choice between file and
// memory is made once, on the first piece.
std::size_t CurlTransfer::onWrite(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t length = size * count;
    transfer.lastActivity_ = Clock::now();
    if (!transfer.routeDecided_) {
        // Only a successful answer goes to the file; error and redirect
        // bodies stay in memory and the file is left as it was.
        long status = 0;
        curl_easy_getinfo(transfer.handle_, CURLINFO_RESPONSE_CODE, &status);
        transfer.toFile_ = !transfer.request_.downloadFile.empty() && status >= 200 && status < 300;
        transfer.routeDecided_ = true;
    }
    // Checked before storing, and a piece that crosses the limit is refused whole: with a limit of
    // 10 and 8 bytes held, a piece of 4 stores nothing. This also bounds the bodies of errors and
    // redirects.
    if (transfer.bytes_ + length > transfer.request_.bodyLimit) {
        transfer.writeError_ = transfer.bodyLimitText();
        return 0;
    }
    if (transfer.toFile_) {
        if (!transfer.writeToFile(data, length)) {
            return 0;
        }
    } else {
        transfer.received_.append(data, length);
    }
    transfer.bytes_ += length;
    return length;
}

std::size_t CurlTransfer::onHeader(char*, std::size_t size, std::size_t count, void* self)
{
    static_cast<CurlTransfer*>(self)->lastActivity_ = Clock::now();
    return size * count;
}

// curl calls this even while no data moves, which is what lets a stall be noticed. Only the upload
// count is compared, since onHeader and onWrite already note arriving data.
int CurlTransfer::onProgress(void* self, std::int64_t, std::int64_t, std::int64_t, std::int64_t upNow)
{
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (upNow != transfer.lastUpload_) {
        transfer.lastUpload_ = upNow;
        transfer.lastActivity_ = Clock::now();
    }
    if (std::optional<Stop> why = transfer.stopReason()) {
        transfer.callbackStop_ = std::move(why);
        return 1;
    }
    return 0;
}

// Opens the temporary on the first call, so a size of 0 just creates an empty file. On failure the
// reason is left in writeError_.
bool CurlTransfer::writeToFile(const char* data, std::size_t size)
{
    if (fileDescriptor_ < 0) {
        const std::filesystem::path& target = request_.downloadFile;
        std::error_code error;
        if (target.has_parent_path()) {
            // The error is not checked here: if the directory is missing, the open below fails and
            // supplies the message.
            std::filesystem::create_directories(target.parent_path(), error);
        }
        temporary_ = temporaryBeside(target);
        // O_EXCL refuses a name that already exists rather than writing into another file.
        fileDescriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fileDescriptor_ < 0) {
            writeError_ = "cannot write '" + target.string() + "': " + std::strerror(errno);
            temporary_.clear();
            return false;
        }
    }
    while (size > 0) {
        // write may take only part of the data, so the loop advances by what was written; EINTR
        // means a signal came before any byte was taken.
        const ssize_t written = ::write(fileDescriptor_, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            writeError_ = "cannot write '" + request_.downloadFile.string() + "': " + std::strerror(errno);
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void CurlTransfer::closeFile()
{
    if (fileDescriptor_ >= 0) {
        // Some file systems report a failed write only on close. An earlier error is kept, being
        // nearer the cause.
        if (::close(fileDescriptor_) != 0 && writeError_.empty()) {
            writeError_ = "cannot write '" + request_.downloadFile.string() + "': " + std::strerror(errno);
        }
        // Reset even when close failed, so the same descriptor number is never closed twice.
        fileDescriptor_ = -1;
    }
}

void CurlTransfer::discardFile()
{
    closeFile();
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

// Puts the finished temporary in place of the target. Until the rename the old file stays as it
// was, and a failure removes the temporary and leaves the reason in writeError_.
bool CurlTransfer::keepFile()
{
    // An empty successful body still makes an (empty) file.
    if (temporary_.empty() && writeError_.empty() && !writeToFile("", 0)) {
        discardFile();
        return false;
    }
    closeFile();
    if (!writeError_.empty()) {
        discardFile();
        return false;
    }
    if (::rename(temporary_.c_str(), request_.downloadFile.c_str()) != 0) {
        writeError_ = "cannot write '" + request_.downloadFile.string() + "': " + std::strerror(errno);
        discardFile();
        return false;
    }
    // The name now counts as given up, so a later discardFile, such as the destructor's, has
    // nothing to remove.
    temporary_.clear();
    return true;
}

} // namespace engine::detail
