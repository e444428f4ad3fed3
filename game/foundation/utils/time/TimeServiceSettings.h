#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// Where the online clock is asked: the "time" section of
// content/settings.json, {"serviceUrl": "http://<host>/utc/now",
// "timeoutMilliseconds": 5000}.
struct TimeServiceSettings {
    static constexpr const char* kSection = "time";

    // The section of <contentFolder>/settings.json. A missing file, section
    // or key leaves that value empty or at its default; a value of the wrong
    // kind is logged as an error naming the file and key, and left so too.
    static TimeServiceSettings read(const std::filesystem::path& contentFolder);

    std::string serviceUrl;
    // How long the blocking request may take in all.
    std::chrono::milliseconds timeout{5000};
};
