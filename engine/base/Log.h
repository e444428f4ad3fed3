#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line of the log. `context` names what the line is about (an object
// path, a component, a file); `title` is the writer's own heading. The
// message is kept as written, rich-text tags included.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;
    std::string title;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    // `prefix` is the frame stamp of the line ("[frame 12 t=0.200] ").
    virtual void write(const LogEntry& entry, const std::string& prefix) = 0;
};

// The process log: thread-safe, shared by every runtime of the process.
class Log {
public:
    static void info(std::string_view message, std::string_view context = {});
    static void warning(std::string_view message, std::string_view context = {});
    static void error(std::string_view message, std::string_view context = {});
    static void write(const LogEntry& entry);

    // Sinks and the stamp provider are installed by their owners and removed
    // when the returned registration is destroyed.
    class Registration {
    public:
        Registration() = default;
        explicit Registration(std::function<void()> release) : release_(std::move(release)) {}
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

    private:
        std::function<void()> release_;
    };

    static Registration addSink(std::shared_ptr<LogSink> sink);
    static Registration setStampProvider(std::function<std::string()> provider);
};

// Writes each line to stdout (errors and warnings too), coloured by level
// when stdout is a terminal, titled by the entry's title and context.
class ConsoleSink final : public LogSink {
public:
    void write(const LogEntry& entry, const std::string& prefix) override;
};

// Keeps every line written while it lives; for tests.
class LogCapture {
public:
    LogCapture();

    std::vector<LogEntry> entries() const;
    std::vector<std::string> messages(LogLevel level) const;
    bool contains(std::string_view fragment) const;
    bool containsAt(LogLevel level, std::string_view fragment) const;
    int count(LogLevel level) const;
    void clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    Log::Registration registration_;
};

} // namespace engine
