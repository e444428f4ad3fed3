#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace engine {

// What the audio manager reads of a sound file without playing it: its
// length in seconds, from a WAV file's header or an Ogg Vorbis stream's
// last page, so headless voices and music last as long as the files do.
class SoundFile {
public:
    // The length, or the reason (naming the file) it cannot be told.
    static std::variant<double, std::string> length(const std::filesystem::path& file);
};

} // namespace engine
