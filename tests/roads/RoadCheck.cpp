// Runs the game and checks that its log holds a road's expected lines, in
// order.
//
//   road_check EXPECTED GAME [ARGUMENTS...]
//
// EXPECTED holds one regular expression (ECMAScript) a line; blank lines and
// lines starting with '#' are skipped. Each expression must match within a
// line of the game's output (stdout and stderr together), after where the
// one before it matched. The output is passed through as it comes; at the
// end the first expected line not found is reported with the log lines
// around where it was expected. The game's exit status is reported, not
// judged. Exit status: 0 when every line was found, 1 when one is missing,
// 2 when the check itself cannot run.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Log lines shown before and after where a missing line was expected.
constexpr std::size_t kLinesBefore = 3;
constexpr std::size_t kLinesAfter = 8;

struct ExpectedLine {
    int fileLine = 0;
    std::string text;
    std::regex pattern;
};

// Where an expected line matched: the log line and the column its match ends at.
struct Match {
    std::size_t line = 0;
    std::size_t end = 0;
};

struct GameRun {
    std::vector<std::string> lines;
    int status = 0;
};

std::vector<ExpectedLine> readExpectedLines(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read");
    }
    std::vector<ExpectedLine> expected;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (text.empty() || text.front() == '#') {
            continue;
        }
        try {
            expected.push_back({number, text, std::regex(text)});
        } catch (const std::regex_error& fault) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": not a regular expression (" +
                                     fault.what() + "): " + text);
        }
    }
    if (expected.empty()) {
        throw std::runtime_error(path + ": no expected line");
    }
    return expected;
}

// Splits what has been read so far into whole lines, passing them through.
void takeLines(std::string& pending, std::vector<std::string>& lines)
{
    std::size_t start = 0;
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n', start)) {
        lines.push_back(pending.substr(start, end - start));
        std::cout << lines.back() << '\n';
        start = end + 1;
    }
    pending.erase(0, start);
}

GameRun runGame(char** arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("no pipe for the game's output");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    pid_t game = 0;
    const int spawned = posix_spawn(&game, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error(std::string(arguments[0]) + ": cannot be started");
    }

    GameRun run;
    std::string pending;
    char buffer[4096];
    while (true) {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        takeLines(pending, run.lines);
    }
    close(pipeEnds[0]);
    if (!pending.empty()) {
        pending += '\n';
        takeLines(pending, run.lines);
    }
    std::cout.flush();
    waitpid(game, &run.status, 0);
    return run;
}

// The first match of `pattern` at or after `from`.
std::optional<Match> find(const std::vector<std::string>& lines, const std::regex& pattern, Match from)
{
    for (std::size_t line = from.line; line < lines.size(); ++line) {
        const std::size_t column = line == from.line ? from.end : 0;
        std::smatch found;
        if (std::regex_search(lines[line].cbegin() + static_cast<std::ptrdiff_t>(column), lines[line].cend(),
                              found, pattern)) {
            return Match{line, column + static_cast<std::size_t>(found.position(0) + found.length(0))};
        }
    }
    return std::nullopt;
}

std::string describe(int status)
{
    if (WIFEXITED(status)) {
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return "ended by signal " + std::to_string(WTERMSIG(status));
    }
    return "status " + std::to_string(status);
}

void showLines(const std::vector<std::string>& lines, std::size_t first, std::size_t last)
{
    for (std::size_t line = first; line < std::min(last, lines.size()); ++line) {
        std::cout << "  " << line + 1 << " | " << lines[line] << '\n';
    }
}

void reportMissing(const std::string& file, const std::vector<ExpectedLine>& expected, std::size_t missing,
                   const std::optional<Match>& before, const std::vector<std::string>& lines)
{
    const ExpectedLine& line = expected[missing];
    std::cout << "road check: " << missing << " of " << expected.size() << " expected lines found in order; "
              << file << ":" << line.fileLine << " is missing: " << line.text << '\n';
    if (before) {
        const ExpectedLine& previous = expected[missing - 1];
        std::cout << "expected after log line " << before->line + 1 << ", where " << file << ":"
                  << previous.fileLine << " matched (" << previous.text << "):\n";
        showLines(lines, before->line >= kLinesBefore ? before->line - kLinesBefore : 0,
                  before->line + 1 + kLinesAfter);
    } else {
        std::cout << "expected from the start of the log:\n";
        showLines(lines, 0, kLinesAfter);
    }
    if (const std::optional<Match> anywhere = find(lines, line.pattern, Match{})) {
        std::cout << "it matches earlier, out of order, at log line " << anywhere->line + 1 << ":\n";
        showLines(lines, anywhere->line, anywhere->line + 1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: road_check EXPECTED GAME [ARGUMENTS...]\n";
        return 2;
    }
    try {
        const std::string file = argv[1];
        const std::vector<ExpectedLine> expected = readExpectedLines(file);
        const GameRun run = runGame(argv + 2);
        std::optional<Match> at;
        for (std::size_t next = 0; next < expected.size(); ++next) {
            const std::optional<Match> found = find(run.lines, expected[next].pattern, at.value_or(Match{}));
            if (!found) {
                reportMissing(file, expected, next, at, run.lines);
                std::cout << "the game ended with " << describe(run.status) << '\n';
                return 1;
            }
            at = found;
        }
        std::cout << "road check: " << expected.size() << " of " << expected.size() << " expected lines of "
                  << file << " found in order; the game ended with " << describe(run.status) << '\n';
        return 0;
    } catch (const std::exception& fault) {
        std::cerr << "road_check: " << fault.what() << '\n';
        return 2;
    }
}
