#include "tests/support/LoopbackServer.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace enginetest {
namespace {

// HTTP header names ignore case. The characters are taken as unsigned because tolower is undefined
// for negative values other than EOF.
bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A key and a certificate for 127.0.0.1 made for this run, signed by itself.
struct SelfSigned {
    SelfSigned()
    {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        if (key == nullptr || certificate == nullptr) {
            throw std::runtime_error("loopback server: cannot make a test certificate");
        }
        // The field counts from zero, so 2 means X.509 version 3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from an hour ago until a day ahead, so a small clock difference does not make it
        // not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer equal to subject is what makes it self-signed. Signing comes last because the
        // signature covers the fields set above.
        X509_set_issuer_name(certificate, name);
        if (X509_sign(certificate, key, EVP_sha256()) == 0) {
            throw std::runtime_error("loopback server: cannot sign the test certificate");
        }
    }
    ~SelfSigned()
    {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    SelfSigned(const SelfSigned&) = delete;
    SelfSigned& operator=(const SelfSigned&) = delete;

    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
};

} // namespace

LoopbackAnswer LoopbackAnswer::text(int status, std::string body)
{
    LoopbackAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

LoopbackAnswer LoopbackAnswer::redirect(std::string location, int status)
{
    LoopbackAnswer answer;
    answer.status = status;
    answer.body = "moved";
    answer.headers.emplace_back("Location", std::move(location));
    return answer;
}

LoopbackAnswer& LoopbackAnswer::after(std::chrono::milliseconds wait)
{
    delay = wait;
    return *this;
}

LoopbackAnswer& LoopbackAnswer::withHeader(std::string name, std::string value)
{
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

LoopbackAnswer& LoopbackAnswer::withContentType(std::string type)
{
    contentType = std::move(type);
    return *this;
}

LoopbackAnswer& LoopbackAnswer::trickled(int count, std::chrono::milliseconds interval)
{
    // At least 1, since serve() divides the body by this number.
    pieces = std::max(count, 1);
    pieceInterval = interval;
    return *this;
}

// Gives the first header of that name in any case. A missing header and an empty one both give an
// empty string.
std::string LoopbackRequest::header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (sameName(key, name)) {
            return value;
        }
    }
    return {};
}

LoopbackServer::LoopbackServer(Security security) : security_(security)
{
    listen(0);
}

LoopbackServer::~LoopbackServer()
{
    stop();
}

std::string LoopbackServer::url(std::string_view path) const
{
    const char* scheme = security_ == Security::SelfSignedTls ? "https" : "http";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// Builds a fresh server, binds it and returns only once its accept loop runs. Port 0 takes any
// free port and stores it in port_; another number must be bound exactly, or this throws.
void LoopbackServer::listen(int port)
{
    if (security_ == Security::SelfSignedTls) {
        // Lives only to the end of this branch; OpenSSL counts references, so the server's context
        // keeps the key and certificate alive.
        const SelfSigned made;
        server_ = std::make_unique<httplib::SSLServer>(made.certificate, made.key);
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    if (!server_->is_valid()) {
        throw std::runtime_error("loopback server: cannot set up the server");
    }
    server_->set_keep_alive_timeout(1);
    // Headers and body go out in separate writes; without this the second
    // waits for the client's delayed acknowledgement.
    server_->set_tcp_nodelay(true);
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        serve(request, response);
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Delete(".*", handler);
    server_->Patch(".*", handler);
    server_->Options(".*", handler);

    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("loopback server: cannot bind a port on 127.0.0.1");
        }
    } else if (!server_->bind_to_port("127.0.0.1", port)) {
        throw std::runtime_error("loopback server: cannot bind 127.0.0.1:" + std::to_string(port));
    }
    {
        // Cleared before the accept thread starts; after a restart a leftover true would turn
        // delayed answers into 503.
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    // The port is bound and listening once bound; the accept loop must run
    // before stop() may be called, or stop() would not reach it.
    thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running()) {
        if (std::chrono::steady_clock::now() > limit) {
            server_->stop();
            thread_.join();
            server_.reset();
            throw std::runtime_error("loopback server: the accept loop did not start");
        }
        std::this_thread::yield();
    }
}

// Order matters: the flag and the notification first end handlers asleep in a delay, then the
// server stops and the thread is joined. Otherwise the join would wait out their delays. Calling
// it on a stopped server does nothing.
void LoopbackServer::stop()
{
    if (!server_) {
        return;
    }
    {
        // Set under the mutex so that a handler about to sleep cannot miss the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    if (thread_.joinable()) {
        thread_.join();
    }
    server_.reset();
}

// Binds the port used before, so URLs already handed out work again. Scripts and recorded requests
// are kept across the pause.
void LoopbackServer::start()
{
    if (!server_) {
        listen(port_);
    }
}

bool LoopbackServer::running() const
{
    return server_ != nullptr;
}

void LoopbackServer::answer(const std::string& path, LoopbackAnswer scripted)
{
    answerSequence(path, {std::move(scripted)});
}

// Replaces an earlier script for the path and begins at its first answer. An empty list is refused
// because take() indexes with size() - 1, which would wrap around at zero.
void LoopbackServer::answerSequence(const std::string& path, std::vector<LoopbackAnswer> scripted)
{
    if (scripted.empty()) {
        throw std::invalid_argument("loopback server: no answers for " + path);
    }
    std::lock_guard lock(mutex_);
    scripts_[path] = Script{std::move(scripted), 0};
}

void LoopbackServer::redirect(const std::string& path, std::string location, int status)
{
    answer(path, LoopbackAnswer::redirect(std::move(location), status));
}

std::vector<LoopbackRequest> LoopbackServer::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<LoopbackRequest> LoopbackServer::requestsTo(std::string_view path) const
{
    std::lock_guard lock(mutex_);
    std::vector<LoopbackRequest> found;
    std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(found),
                 [path](const LoopbackRequest& request) { return request.path == path; });
    return found;
}

std::size_t LoopbackServer::requestCount(std::string_view path) const
{
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        requests_.begin(), requests_.end(), [path](const LoopbackRequest& r) { return r.path == path; }));
}

void LoopbackServer::clearRequests()
{
    std::lock_guard lock(mutex_);
    requests_.clear();
}

// Counts the requests still recorded, so those dropped by clearRequests() do not count. Gives
// false if the limit passes first.
bool LoopbackServer::waitForRequests(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

// Hands out the answers in order and then repeats the last: with two, calls use index 0, 1, 1 and
// so on. A path without a script gets 404. The answer is copied while the lock is held, as a test
// may replace the script at any moment.
LoopbackAnswer LoopbackServer::take(const std::string& path)
{
    std::lock_guard lock(mutex_);
    const auto found = scripts_.find(path);
    if (found == scripts_.end()) {
        return LoopbackAnswer::text(404, "not found");
    }
    Script& script = found->second;
    const LoopbackAnswer& answer = script.answers[std::min(script.next, script.answers.size() - 1)];
    ++script.next;
    return answer;
}

// True when the full wait has passed, false as soon as stop() is called. A new request also wakes
// the wait, but the predicate sends it back to sleep.
bool LoopbackServer::sleepUnlessStopped(std::chrono::milliseconds wait)
{
    std::unique_lock lock(mutex_);
    return !changed_.wait_for(lock, wait, [this] { return stopping_; });
}

void LoopbackServer::serve(const httplib::Request& request, httplib::Response& response)
{
    LoopbackRequest record;
    record.method = request.method;
    record.path = request.path;
    // Taken from the raw target, so it stays undecoded: "/a?b=1" gives "b=1".
    if (const std::size_t mark = request.target.find('?'); mark != std::string::npos) {
        record.query = request.target.substr(mark + 1);
    }
    for (const auto& [name, value] : request.headers) {
        record.headers.emplace_back(name, value);
    }
    record.body = request.body;
    {
        // Recorded before the answer is chosen or delayed, so a test can see a request arrive
        // while its client is still waiting.
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(record));
    }
    changed_.notify_all();

    const LoopbackAnswer answer = take(request.path);
    if (answer.delay.count() > 0 && !sleepUnlessStopped(answer.delay)) {
        response.status = 503;
        return;
    }
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) {
        response.set_header(name, value);
    }
    // These statuses carry no body; sending one anyway would corrupt the
    // next answer on a kept-alive connection.
    if (answer.status == 204 || answer.status == 304 || answer.status < 200) {
        return;
    }
    if (answer.pieces <= 1) {
        response.set_content(answer.body, answer.contentType);
        return;
    }
    // Rounded up so that the pieces cover the body: 10 bytes in 3 pieces give (10 + 2) / 3 = 4,
    // sent as 4, 4 and 2. A short body may need fewer pieces than asked for.
    const std::size_t pieceSize = (answer.body.size() + static_cast<std::size_t>(answer.pieces) - 1) /
                                  static_cast<std::size_t>(answer.pieces);
    // The provider runs after this function has returned, so it holds its own copy of the answer.
    response.set_content_provider(
        answer.body.size(), answer.contentType,
        [this, answer, pieceSize](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            // The first piece goes out at once and the interval falls only between pieces.
            // Returning false on a stop breaks off the transfer, leaving the client with a partial
            // body.
            if (offset > 0 && !sleepUnlessStopped(answer.pieceInterval)) {
                return false;
            }
            const std::size_t size = std::min(pieceSize, answer.body.size() - offset);
            return sink.write(answer.body.data() + offset, size);
        });
}

} // namespace enginetest
