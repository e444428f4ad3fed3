#pragma once

#include <filesystem>
#include <string>

// The build's settings of the save cipher, from the "saveCipher" section of
// content/settings.json:
//   "saveCipher": {"defaultKey": "<32 characters>", "keyName": "<name>"}
// The default key ciphers until the per-install key is set up; every build
// that must read files ciphered with it keeps the same value. The key name
// is the name the per-install key is kept under.
struct SaveCipherSettings {
    static constexpr const char* kFileName = "settings.json";
    static constexpr const char* kSection = "saveCipher";

    // Throws std::runtime_error naming the file and member when the file or
    // the section is missing or a value is unusable (a key AES does not take).
    static SaveCipherSettings read(const std::filesystem::path& contentFolder);

    std::string defaultKey;
    std::string keyName;
};
