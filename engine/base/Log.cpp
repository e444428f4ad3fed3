/*
 * Sends log lines from any thread to the registered sinks. The level shorthands build an entry for
 * Log::write, which holds one process-wide lock while it asks the newest stamp provider for a
 * prefix and hands the entry to the sinks, or to the console when there are none. addSink and
 * setStampProvider return a registration whose destruction removes what they added. LogCapture
 * uses the same path: it registers a sink that stores entries for later queries.
 */
#include "engine/base/Log.h"

#include <cstdint>
#include <cstdio>
#include <mutex>

#include <unistd.h>

namespace engine {

namespace {

struct SinkSlot {
    std::uint64_t id = 0;
    std::shared_ptr<LogSink> sink;
};

struct StampSlot {
    std::uint64_t id = 0;
    std::function<std::string()> provider;
};

struct LogState {
    // Recursive, so a sink or stamp provider that itself logs does not deadlock.
    std::recursive_mutex mutex;
    std::vector<SinkSlot> sinks;
    // The newest provider stamps lines; an older one comes back when it goes.
    std::vector<StampSlot> stamps;
    // Sinks and stamps draw on one counter, so an id is not shared between the two lists.
    std::uint64_t nextId = 1;
    ConsoleSink console;
};

// The log outlives every other static: destructors that run at exit may
// still write lines, so its state is built once and never torn down.
union LogStateHolder {
    LogStateHolder() : state() {}
    // A union does not destroy its members by itself, so this empty destructor leaves the state
    // usable at exit.
    ~LogStateHolder() {}
    LogState state;
};

LogState& logState()
{
    static LogStateHolder holder;
    return holder.state;
}

// Set while this thread runs a provider: a line logged from inside one goes out without a prefix
// instead of calling the provider again without end.
thread_local bool insideStampProvider = false;

// The caller must hold the log's mutex, as the stamps are read here without locking.
std::string stampLocked(LogState& log)
{
    if (log.stamps.empty() || insideStampProvider) {
        return {};
    }
    insideStampProvider = true;
    std::string prefix;
    try {
        prefix = log.stamps.back().provider();
    } catch (...) {
        // A failing stamp must not cost the line itself.
        prefix.clear();
    }
    insideStampProvider = false;
    return prefix;
}

void deliver(LogSink& sink, const LogEntry& entry, const std::string& prefix)
{
    try {
        sink.write(entry, prefix);
    } catch (...) {
        // Writing a line never fails the writer; one broken sink leaves the others their lines.
    }
}

const char* levelMarker(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    }
    return "";
}

const char* levelColour(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "\x1b[33m";
    case LogLevel::Error:
        return "\x1b[31m";
    }
    return "";
}

} // namespace

void Log::info(std::string_view message, std::string_view context)
{
    write(LogEntry{LogLevel::Info, std::string(message), std::string(context), {}});
}

void Log::warning(std::string_view message, std::string_view context)
{
    write(LogEntry{LogLevel::Warning, std::string(message), std::string(context), {}});
}

void Log::error(std::string_view message, std::string_view context)
{
    write(LogEntry{LogLevel::Error, std::string(message), std::string(context), {}});
}

void Log::write(const LogEntry& entry)
{
    LogState& log = logState();
    const std::lock_guard lock(log.mutex);
    const std::string prefix = stampLocked(log);
    // The console is a fallback only: one registered sink is enough to silence it, a LogCapture
    // included.
    if (log.sinks.empty()) {
        deliver(log.console, entry, prefix);
        return;
    }
    // A copy, because a sink may add or remove sinks while it writes.
    const std::vector<SinkSlot> sinks = log.sinks;
    // The copied pointers also keep a sink alive if its registration ends during the loop; it
    // still gets this line.
    for (const SinkSlot& slot : sinks) {
        deliver(*slot.sink, entry, prefix);
    }
}

Log::Registration Log::addSink(std::shared_ptr<LogSink> sink)
{
    // A null sink yields an empty registration, so Log::write can dereference the slots unchecked.
    if (!sink) {
        return {};
    }
    LogState& log = logState();
    const std::lock_guard lock(log.mutex);
    const std::uint64_t id = log.nextId++;
    log.sinks.push_back(SinkSlot{id, std::move(sink)});
    return Registration([id] {
        LogState& owner = logState();
        const std::lock_guard releaseLock(owner.mutex);
        std::erase_if(owner.sinks, [id](const SinkSlot& slot) { return slot.id == id; });
    });
}

Log::Registration Log::setStampProvider(std::function<std::string()> provider)
{
    if (!provider) {
        return {};
    }
    LogState& log = logState();
    const std::lock_guard lock(log.mutex);
    const std::uint64_t id = log.nextId++;
    log.stamps.push_back(StampSlot{id, std::move(provider)});
    // Erasing by id lets providers leave in any order; whichever is then last in the list stamps
    // the next line.
    return Registration([id] {
        LogState& owner = logState();
        const std::lock_guard releaseLock(owner.mutex);
        std::erase_if(owner.stamps, [id](const StampSlot& slot) { return slot.id == id; });
    });
}

Log::Registration::Registration(Registration&& other) noexcept : release_(std::move(other.release_))
{
    // A moved-from std::function is unspecified; clear it so only one side releases.
    other.release_ = nullptr;
}

// Releases what this side held before taking over the other's. In an assignment such as reg =
// Log::addSink(sink), the new sink is added first and the old one removed after.
Log::Registration& Log::Registration::operator=(Registration&& other) noexcept
{
    if (this != &other) {
        if (release_) {
            release_();
        }
        release_ = std::move(other.release_);
        other.release_ = nullptr;
    }
    return *this;
}

Log::Registration::~Registration()
{
    if (release_) {
        release_();
    }
}

// Builds the whole line before writing it with one call. After the prefix, a warning with title
// Audio and context music.ogg reads: warning: [Audio] [music.ogg] message.
void ConsoleSink::write(const LogEntry& entry, const std::string& prefix)
{
    std::string line;
    line.reserve(prefix.size() + entry.title.size() + entry.context.size() + entry.message.size() + 32);
    // Colour codes are left out when stdout is redirected, so files stay plain text.
    const bool colour = ::isatty(STDOUT_FILENO) == 1 && entry.level != LogLevel::Info;
    if (colour) {
        line += levelColour(entry.level);
    }
    line += prefix;
    line += levelMarker(entry.level);
    if (!entry.title.empty()) {
        line += '[';
        line += entry.title;
        line += "] ";
    }
    if (!entry.context.empty()) {
        line += '[';
        line += entry.context;
        line += "] ";
    }
    line += entry.message;
    if (colour) {
        line += "\x1b[0m";
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    // Flushed per line so a killed process loses nothing it logged.
    std::fflush(stdout);
}

// Has its own mutex because queries arrive without the log's lock while another thread may be
// writing.
class LogCapture::Sink final : public LogSink {
public:
    void write(const LogEntry& entry, const std::string& /*prefix*/) override
    {
        const std::lock_guard lock(mutex_);
        entries_.push_back(entry);
    }

    std::vector<LogEntry> entries() const
    {
        const std::lock_guard lock(mutex_);
        return entries_;
    }

    void clear()
    {
        const std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

// sink_ is declared before registration_, so it exists when addSink takes it and is released only
// after the registration has ended.
LogCapture::LogCapture() : sink_(std::make_shared<Sink>()), registration_(Log::addSink(sink_)) {}

std::vector<LogEntry> LogCapture::entries() const
{
    return sink_->entries();
}

std::vector<std::string> LogCapture::messages(LogLevel level) const
{
    std::vector<std::string> result;
    for (const LogEntry& entry : sink_->entries()) {
        if (entry.level == level) {
            result.push_back(entry.message);
        }
    }
    return result;
}

// Looks at the message only, not the context or title. Matching is case-sensitive, and an empty
// fragment matches any entry.
bool LogCapture::contains(std::string_view fragment) const
{
    for (const LogEntry& entry : sink_->entries()) {
        if (entry.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool LogCapture::containsAt(LogLevel level, std::string_view fragment) const
{
    for (const LogEntry& entry : sink_->entries()) {
        if (entry.level == level && entry.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int LogCapture::count(LogLevel level) const
{
    int result = 0;
    for (const LogEntry& entry : sink_->entries()) {
        if (entry.level == level) {
            ++result;
        }
    }
    return result;
}

void LogCapture::clear()
{
    sink_->clear();
}

} // namespace engine
