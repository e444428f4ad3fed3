#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tests/content/Bytes.h"

namespace contenttest {

// What is wrong with a media file the game reads, judged by its format's
// headers: a WAV's RIFF, fmt and data chunks; an OGG's pages and Vorbis
// headers; a PNG's signature, IHDR and chunk checksums; an MP4's ftyp and
// moov with an H.264 picture track. No value when the file is sound; the
// format comes from the file's extension (.wav, .ogg, .png, .mp4).
std::optional<std::string> mediaFault(const std::filesystem::path& file);

// Whether the name ends in an extension of a media file the game reads.
bool isMediaFileName(const std::string& name);

// The checks of each format, on the file's bytes.
std::optional<std::string> wavFault(const Bytes& bytes);
std::optional<std::string> vorbisFault(const Bytes& bytes);
std::optional<std::string> pngFault(const Bytes& bytes);
std::optional<std::string> mp4Fault(const Bytes& bytes, const std::filesystem::path& file);

// The CRC-32 of PNG chunks (reflected, polynomial 0xEDB88320) and of Ogg
// pages (not reflected, polynomial 0x04C11DB7), over [data, data + count).
std::uint32_t pngCrc(const unsigned char* data, std::size_t count);
std::uint32_t oggCrc(const unsigned char* data, std::size_t count);

} // namespace contenttest
