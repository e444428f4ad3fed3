/*
 * Builds the paths of save files and renames the ones that cannot be read. Both path functions
 * depend on the current runtime, which supplies the data folder, while moveAside works on the path
 * it is given.
 */
#include "game/foundation/data/io/SaveFileLocation.h"

#include "engine/base/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Files.h"

#include <stdexcept>

std::filesystem::path SaveFileLocation::folder()
{
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) {
        throw std::logic_error("The save files need a running application for their data folder");
    }
    return runtime->options().dataFolder;
}

std::filesystem::path SaveFileLocation::file(const std::string& moduleName, std::string_view extension)
{
    // Checked before the name is joined to the folder, so a name with separators or dots cannot
    // lead out of the data folder.
    if (!engine::Files::isSafeFileName(moduleName)) {
        throw std::invalid_argument("The save module name \"" + moduleName +
                                    "\" cannot be used as a file name (1 to 64 of A-Z, a-z, 0-9, _ and -)");
    }
    return folder() / (moduleName + std::string(extension));
}

std::filesystem::path SaveFileLocation::moveAside(const std::filesystem::path& file, const std::string& why)
{
    std::filesystem::path aside;
    // Counts up until a name is free, so earlier set-aside copies survive: if
    // "Data.json.unreadable.1" exists, the next is "Data.json.unreadable.2".
    for (int number = 1;; ++number) {
        aside = file;
        aside += ".unreadable." + std::to_string(number);
        if (!engine::Files::exists(aside)) {
            break;
        }
    }
    // The error_code overload reports failure without throwing, so the error raised below can also
    // carry the reason the file was unreadable.
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        throw engine::FileError(file, "The save file '" + file.string() + "' cannot be read (" + why +
                                          ") nor moved aside: " + error.message());
    }
    engine::Log::error("The save file '" + file.string() + "' cannot be read (" + why +
                           "); it was moved to '" + aside.string() +
                           "' and its module starts from its defaults",
                       file.string());
    return aside;
}
