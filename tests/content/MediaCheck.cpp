/*
 * Sorts a media file to its format's check by its extension and computes the two checksums those
 * formats use. mediaFault reads the whole file into memory, turns away what cannot be opened or is
 * empty, and hands the bytes to one check. The MP4 check gets the path as well.
 */
#include "tests/content/MediaCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace contenttest {
namespace {

std::string lowerExtension(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    // Lower case lets "A.WAV" match ".wav"; tolower needs an unsigned char, since a negative char
    // is outside its range.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

constexpr std::array<std::string_view, 4> mediaExtensions{".wav", ".ogg", ".png", ".mp4"};

} // namespace

bool isMediaFileName(const std::string& name)
{
    const std::string extension = lowerExtension(std::filesystem::path(name));
    return std::find(mediaExtensions.begin(), mediaExtensions.end(), extension) != mediaExtensions.end();
}

std::optional<std::string> mediaFault(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "cannot be opened";
    }
    const Bytes bytes(
        std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    // Asked before the extension, so an empty file gets this answer whatever its name.
    if (bytes.size() == 0) {
        return "is empty";
    }
    const std::string extension = lowerExtension(file);
    if (extension == ".wav") {
        return wavFault(bytes);
    }
    if (extension == ".ogg") {
        return vorbisFault(bytes);
    }
    if (extension == ".png") {
        return pngFault(bytes);
    }
    if (extension == ".mp4") {
        return mp4Fault(bytes, file);
    }
    return "is no media file the game reads (its extension is none of .wav, .ogg, .png, .mp4)";
}

std::uint32_t pngCrc(const unsigned char* data, std::size_t count)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
    }
    // The start value and this inversion cancel out when there are no bytes, giving 0.
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t oggCrc(const unsigned char* data, std::size_t count)
{
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The byte enters at the top because this form shifts left. A single byte 0x01 becomes
        // 0x01000000, reaches the top bit after seven shifts, and the eighth leaves 0x04C11DB7.
        crc ^= static_cast<std::uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    return crc;
}

} // namespace contenttest
