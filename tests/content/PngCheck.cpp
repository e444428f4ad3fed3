/*
 * Walks a PNG file chunk by chunk and returns the first fault as a phrase, or nothing when the
 * file passes. pngFault checks a chunk's extent and checksum before it uses the contents, hands
 * the first chunk to headerFault, and then notes which chunk types go by so that IEND can be
 * judged against them. The compressed image data is not unpacked.
 */
#include <algorithm>
#include <string>

#include "tests/content/MediaCheck.h"

namespace contenttest {
namespace {

constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Whether a bit depth is allowed for a colour type (PNG's table).
bool depthFits(unsigned colourType, unsigned depth)
{
    switch (colourType) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

std::optional<std::string> headerFault(const Bytes& bytes, std::size_t body)
{
    const std::uint64_t width = bytes.be(body, 4);
    const std::uint64_t height = bytes.be(body + 4, 4);
    // A side of 16384 still passes and 16385 does not.
    if (width == 0 || height == 0 || width > 16384 || height > 16384) {
        return "its IHDR gives a size of " + std::to_string(width) + " x " + std::to_string(height);
    }
    // IHDR stores the depth at byte 8 and the colour type at byte 9, the reverse of depthFits's
    // parameters.
    if (!depthFits(bytes.u8(body + 9), bytes.u8(body + 8))) {
        return "its IHDR gives colour type " + std::to_string(bytes.u8(body + 9)) + " with " +
               std::to_string(bytes.u8(body + 8)) + " bits";
    }
    if (bytes.u8(body + 10) != 0 || bytes.u8(body + 11) != 0 || bytes.u8(body + 12) > 1) {
        return "its IHDR names an unknown compression, filter or interlace method";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> pngFault(const Bytes& bytes)
{
    if (!bytes.has(0, 8) || !std::equal(signature, signature + 8, bytes.data())) {
        return "has no PNG signature";
    }
    std::size_t at = 8;
    bool hasHeader = false;
    bool hasPalette = false;
    bool hasImageData = false;
    unsigned colourType = 0;
    // Length, type and checksum take 4 bytes each, so 12 is the size of an empty chunk.
    while (bytes.has(at, 12)) {
        const std::size_t length = bytes.be(at, 4);
        const std::string type(bytes.text(at + 4, 4));
        // The extra 4 are the checksum. This has to come before the checksum test, which reads
        // that whole range.
        if (!bytes.has(at + 8, length + 4)) {
            return "its " + type + " chunk runs past the end of the file";
        }
        // A PNG checksum covers the type and the data but not the length field, hence the start at
        // at + 4.
        if (pngCrc(bytes.data() + at + 4, length + 4) != bytes.be(at + 8 + length, 4)) {
            return "its " + type + " chunk fails its checksum";
        }
        if (!hasHeader) {
            if (type != "IHDR" || length != 13) {
                return "does not begin with an IHDR chunk";
            }
            if (const auto fault = headerFault(bytes, at + 8)) {
                return fault;
            }
            hasHeader = true;
            colourType = bytes.u8(at + 8 + 9);
        } else if (type == "PLTE") {
            hasPalette = true;
        } else if (type == "IDAT") {
            hasImageData = true;
        } else if (type == "IEND") {
            if (!hasImageData) {
                return "has no image data (IDAT)";
            }
            if (colourType == 3 && !hasPalette) {
                return "is a palette image without a palette (PLTE)";
            }
            // The walk stops here, so bytes after IEND are not looked at.
            return std::nullopt;
        }
        // An IHDR at 8 with 13 bytes of data puts the next chunk at 8 + 12 + 13 = 33.
        at += 12 + length;
    }
    return "has no IEND chunk (the file is cut short)";
}

} // namespace contenttest
