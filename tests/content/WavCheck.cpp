/*
 * Walks the chunks of a RIFF/WAVE file up to its data chunk and returns the first fault as a
 * phrase, or nothing. The fmt chunk must come before the data chunk, because its block size
 * decides whether the data holds whole samples. The sample values themselves are not examined.
 */
#include <string>

#include "tests/content/MediaCheck.h"

namespace contenttest {
namespace {

// The fields of a WAV's fmt chunk that say how its samples are laid out.
struct WavFormat {
    // wavFault fills these fields by position, so their order must match its initialiser.
    std::uint32_t tag;
    std::uint32_t channels;
    std::uint32_t rate;
    std::uint32_t byteRate;
    std::uint32_t blockAlign;
    std::uint32_t bits;
};

std::optional<std::string> formatFault(const WavFormat& format)
{
    // 1 integer PCM, 3 float, 0xFFFE the extensible form of either.
    if (format.tag != 1 && format.tag != 3 && format.tag != 0xFFFE) {
        return "the fmt chunk's sample format " + std::to_string(format.tag) + " is not PCM";
    }
    if (format.channels == 0 || format.channels > 8) {
        return "the fmt chunk gives " + std::to_string(format.channels) + " channels";
    }
    if (format.rate < 8000 || format.rate > 192000) {
        return "the fmt chunk's sample rate " + std::to_string(format.rate) + " Hz is out of range";
    }
    if (format.bits != 8 && format.bits != 16 && format.bits != 24 && format.bits != 32) {
        return "the fmt chunk gives " + std::to_string(format.bits) + " bits a sample";
    }
    // For 2 channels of 16 bits at 44100 Hz the block is 2 * 16 / 8 = 4 bytes and the byte rate
    // 44100 * 4 = 176400.
    if (format.blockAlign != format.channels * format.bits / 8 ||
        format.byteRate != format.rate * format.blockAlign) {
        return "the fmt chunk's block size and byte rate do not match its channels, rate and bits";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> wavFault(const Bytes& bytes)
{
    // Bytes 4 to 7 hold the RIFF size, which is not compared with the file's length.
    if (bytes.text(0, 4) != "RIFF" || bytes.text(8, 4) != "WAVE") {
        return "has no RIFF/WAVE header";
    }
    std::optional<WavFormat> format;
    std::size_t at = 12;
    while (bytes.has(at, 8)) {
        const std::string_view id = bytes.text(at, 4);
        const std::uint32_t size = bytes.le(at + 4, 4);
        const std::size_t body = at + 8;
        if (!bytes.has(body, size)) {
            return "its '" + std::string(id) + "' chunk runs past the end of the file";
        }
        if (id == "fmt ") {
            // The six fields take 16 bytes. A longer chunk, as the extensible form has, is
            // accepted and its extra bytes are not read.
            if (size < 16) {
                return "its fmt chunk is too short";
            }
            format = WavFormat{bytes.le(body, 2),     bytes.le(body + 2, 2),  bytes.le(body + 4, 4),
                               bytes.le(body + 8, 4), bytes.le(body + 12, 2), bytes.le(body + 14, 2)};
            if (const auto fault = formatFault(*format)) {
                return fault;
            }
        } else if (id == "data") {
            if (!format) {
                return "its data chunk comes before any fmt chunk";
            }
            // The division cannot be by zero: formatFault has refused zero channels and bits below
            // 8, and blockAlign must equal their product in bytes.
            if (size == 0 || size % format->blockAlign != 0) {
                return "its data chunk holds no whole samples";
            }
            return std::nullopt;
        }
        // Chunks are padded to an even size.
        at = body + size + (size % 2);
    }
    // Reached when fewer than 8 bytes are left and no data chunk was met.
    return format ? "has no data chunk" : "has no fmt chunk";
}

} // namespace contenttest
