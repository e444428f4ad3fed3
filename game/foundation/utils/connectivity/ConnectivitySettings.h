#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The addresses the internet check tries, in order: the "connectivity"
// section of content/settings.json, {"testUrls": ["http://<host>/connecttest.txt",
// "https://<host>/"]}.
struct ConnectivitySettings {
    static constexpr const char* kSection = "connectivity";

    // A missing file, section or key gives no addresses (every check then
    // answers offline); a value of the wrong kind is logged as an error
    // naming the file and key.
    static ConnectivitySettings read(const std::filesystem::path& contentFolder);

    std::vector<std::string> testUrls;
};
