/*
 * Runs the game as a child process through the shell and hands back its exit code and output.
 * runGame builds one quoted command line, waits for it, then reads the log the command wrote.
 * ScratchFolder gives such runs a folder that lasts as long as the object.
 */
#include "tests/app/GameProcess.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include <sys/wait.h>

namespace apptest {

namespace {

// Single-quoted for the shell.
std::string quoted(const std::string& text)
{
    // A quote inside closes the string, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

} // namespace

GameRun runGame(const std::vector<std::string>& arguments, const std::filesystem::path& logFile,
                const std::filesystem::path& contentFolder)
{
    // The shipped content unless told otherwise, whatever the environment says.
    std::string command = contentFolder.empty()
                              ? "env -u GAME_CONTENT_DIR "
                              : "env GAME_CONTENT_DIR=" + quoted(contentFolder.string()) + " ";
    command += quoted(GAME_EXECUTABLE);
    for (const std::string& argument : arguments) {
        command += " " + quoted(argument);
    }
    // The order matters: standard error follows standard output into the file because that was
    // redirected first.
    command += " >" + quoted(logFile.string()) + " 2>&1";
    GameRun run;
    const int status = std::system(command.c_str());
    // A status that is no normal exit gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream log(logFile);
    std::stringstream text;
    text << log.rdbuf();
    run.output = text.str();
    return run;
}

ScratchFolder::ScratchFolder()
{
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("game-app-test-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder()
{
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace apptest
