/*
 * Finds how long a sound file plays, in seconds, or returns a message saying why it cannot. The
 * format is chosen by the file's first bytes, not by its extension. WAV lengths come from the
 * chunk headers alone, without reading samples, while Ogg Vorbis files are handed to stb_vorbis.
 */
#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

namespace {

std::uint32_t littleEndian(const std::uint8_t* bytes, int count)
{
    std::uint32_t value = 0;
    // Starts at the last byte, the most significant one: 44 AC 00 00 in hex becomes AC44, or
    // 44100. More than four bytes would not fit the result.
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// RIFF chunks up to the "data" one: the byte rate of "fmt " and the size of
// "data" (no more than the file holds) give the length.
std::variant<double, std::string> waveLength(std::ifstream& in, const std::string& name)
{
    const std::string broken = "the sound " + name + " is not a readable WAV file";
    in.seekg(0, std::ios::end);
    const std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
    // Skips the 12 bytes of RIFF header that length() has already checked; the chunks begin after
    // them.
    in.seekg(12);
    std::uint32_t byteRate = 0;
    std::array<std::uint8_t, 8> header{};
    while (in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        const std::string id(header.begin(), header.begin() + 4);
        const std::uint32_t size = littleEndian(header.data() + 4, 4);
        const std::uint64_t bodyAt = static_cast<std::uint64_t>(in.tellg());
        if (id == "fmt ") {
            std::array<std::uint8_t, 12> format{};
            if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size())) {
                return broken;
            }
            // The byte rate sits 8 bytes into the format chunk. Whatever follows it is passed over
            // by the seek below, which counts from bodyAt.
            byteRate = littleEndian(format.data() + 8, 4);
        } else if (id == "data") {
            // Also keeps a byte rate of 0 out of the division below.
            if (byteRate == 0) {
                return broken + " (no format before its samples)";
            }
            // bodyAt cannot exceed fileSize, since the chunk header before it was read in full. At
            // 88200 bytes a second, a stated size of 176400 gives 2 seconds, but 1 second if just
            // 88200 bytes are there.
            const std::uint64_t bytes = std::min<std::uint64_t>(size, fileSize - bodyAt);
            if (bytes == 0) {
                return "the sound " + name + " holds no samples";
            }
            return static_cast<double>(bytes) / byteRate;
        }
        // Chunks are padded to an even size.
        in.seekg(static_cast<std::streamoff>(bodyAt + size + (size & 1U)));
    }
    return broken + " (no samples)";
}

std::variant<double, std::string> vorbisLength(const std::filesystem::path& file)
{
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    if (!stream) {
        return "the sound " + file.string() + " is not a readable Ogg Vorbis file (error " +
               std::to_string(error) + ")";
    }
    const double seconds = stb_vorbis_stream_length_in_seconds(stream);
    // Closed before the length is judged, so both returns below release the stream.
    stb_vorbis_close(stream);
    if (!(seconds > 0.0)) {
        return "the sound " + file.string() + " holds no samples";
    }
    return seconds;
}

} // namespace

std::variant<double, std::string> SoundFile::length(const std::filesystem::path& file)
{
    // A pipe or a folder named like a sound is never opened: a pipe would wait.
    std::error_code error;
    // A missing file passes this test and gets the "cannot be opened" message below.
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error)) {
        return "the sound " + file.string() + " is not a regular file";
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "the sound " + file.string() + " cannot be opened";
    }
    std::array<char, 12> magic{};
    in.read(magic.data(), magic.size());
    // Holds just the bytes actually read, so a shorter file gives a shorter string. The size test
    // below must come first, as substr(8, 4) throws on fewer than 8 characters.
    const std::string start(magic.data(), static_cast<std::size_t>(in.gcount()));
    if (start.size() == 12 && start.starts_with("RIFF") && start.substr(8, 4) == "WAVE") {
        return waveLength(in, file.string());
    }
    if (start.starts_with("OggS")) {
        return vorbisLength(file);
    }
    return "the sound " + file.string() + " is neither WAV nor Ogg Vorbis";
}

} // namespace engine
