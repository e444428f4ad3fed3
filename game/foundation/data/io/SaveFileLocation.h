#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Where the save back-ends keep their files: directly in the run's data
// folder, named after the module.
class SaveFileLocation {
public:
    // folder / (module name + extension). A module name that is not a safe
    // file name (1 to 64 of A-Z, a-z, 0-9, '_', '-') throws std::invalid_argument.
    static std::filesystem::path file(const std::string& moduleName, std::string_view extension);
    static std::filesystem::path folder();

    // Moves an unreadable file aside to "<file>.unreadable.N" (the first free
    // N from 1) so nothing is written over it, and logs an error naming both.
    // Returns the new name; throws engine::FileError when it cannot be moved.
    static std::filesystem::path moveAside(const std::filesystem::path& file, const std::string& why);
};
