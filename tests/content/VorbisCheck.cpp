/*
 * Checks an Ogg Vorbis file in two layers. readPages walks the pages, verifies each one and joins
 * their segments into packets in an OggStream; vorbisFault then judges those packets, which must
 * open with the three Vorbis headers and go on with at least one more. The first fault found is
 * returned as a phrase. Audio packets are counted, not decoded.
 */
#include <string>
#include <vector>

#include "tests/content/MediaCheck.h"

namespace contenttest {
namespace {

// What the pages of an Ogg stream carry: its packets, put together from
// their segments across pages, and the last page's flags and position.
struct OggStream {
    // Holds finished packets only: one is added when a segment shorter than 255 bytes closes it.
    std::vector<std::vector<unsigned char>> packets;
    bool ended = false;
    std::uint64_t lastGranule = 0;
};

std::optional<std::string> readPages(const Bytes& bytes, OggStream& stream)
{
    // Lives outside the page loop because a packet may begin on one page and end on a later one.
    std::vector<unsigned char> packet;
    std::size_t at = 0;
    int page = 0;
    // Runs until every byte belongs to a page, so stray bytes after the last page are reported as
    // a page without a header.
    while (at < bytes.size()) {
        const std::string where = "page " + std::to_string(page);
        if (!bytes.has(at, 27) || bytes.text(at, 4) != "OggS") {
            return where + " has no Ogg page header";
        }
        if (bytes.u8(at + 4) != 0) {
            return where + " is of Ogg version " + std::to_string(bytes.u8(at + 4));
        }
        const std::uint8_t flags = bytes.u8(at + 5);
        // 0x02 is Ogg's beginning-of-stream flag; it is demanded of page 0 and not looked at on
        // later pages.
        if (page == 0 && (flags & 0x02) == 0) {
            return "the first page does not begin the stream";
        }
        const std::size_t segments = bytes.u8(at + 26);
        if (!bytes.has(at + 27, segments)) {
            return where + " is cut short";
        }
        // The segment table has one size byte per segment, so entries of 255, 255 and 10 make a
        // body of 520 bytes.
        std::size_t bodySize = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            bodySize += bytes.u8(at + 27 + i);
        }
        const std::size_t body = at + 27 + segments;
        if (!bytes.has(body, bodySize)) {
            return where + " is cut short";
        }
        // The checksum covers the page with its own field read as zero.
        std::vector<unsigned char> copy(bytes.data() + at, bytes.data() + body + bodySize);
        std::fill(copy.begin() + 22, copy.begin() + 26, 0);
        if (oggCrc(copy.data(), copy.size()) != bytes.le(at + 22, 4)) {
            return where + " fails its checksum";
        }
        std::size_t offset = body;
        for (std::size_t i = 0; i < segments; ++i) {
            const std::size_t lacing = bytes.u8(at + 27 + i);
            packet.insert(packet.end(), bytes.data() + offset, bytes.data() + offset + lacing);
            offset += lacing;
            // A size of 255 means the packet goes on. A packet of 600 bytes is stored as 255, 255,
            // 90, and one of exactly 255 bytes needs a closing segment of 0.
            if (lacing < 255) {
                stream.packets.push_back(std::move(packet));
                // A moved-from vector has no guaranteed contents, so it is emptied before the next
                // packet is gathered.
                packet.clear();
            }
        }
        // 0x04 is the end-of-stream flag. It is overwritten on each page, so the last page
        // decides.
        stream.ended = (flags & 0x04) != 0;
        stream.lastGranule = bytes.be(at + 6, 8);
        at = body + bodySize;
        ++page;
    }
    return std::nullopt;
}

std::optional<std::string> identificationFault(const std::vector<unsigned char>& packet)
{
    const Bytes header(packet);
    // An identification header is 30 bytes long; checking that first keeps the fixed offsets below
    // within the packet.
    if (header.size() < 30 || header.u8(0) != 1 || header.text(1, 6) != "vorbis") {
        return "its first packet is no Vorbis identification header";
    }
    if (header.le(7, 4) != 0) {
        return "its Vorbis version is " + std::to_string(header.le(7, 4));
    }
    if (header.u8(11) == 0 || header.le(12, 4) == 0) {
        return "its Vorbis header gives no channels or no sample rate";
    }
    // The block sizes are powers of two packed into one byte: 0xB8 means 2^8 = 256 and 2^11 =
    // 2048. With small at most large, the two limits hold both exponents within 6 to 13.
    const unsigned small = header.u8(28) & 0x0F;
    const unsigned large = header.u8(28) >> 4;
    if (small < 6 || large > 13 || small > large) {
        return "its Vorbis block sizes are invalid";
    }
    if ((header.u8(29) & 1) == 0) {
        return "its Vorbis identification header lacks the framing bit";
    }
    return std::nullopt;
}

bool isVorbisHeader(const std::vector<unsigned char>& packet, std::uint8_t type)
{
    const Bytes header(packet);
    return header.u8(0) == type && header.text(1, 6) == "vorbis";
}

} // namespace

std::optional<std::string> vorbisFault(const Bytes& bytes)
{
    OggStream stream;
    if (const auto fault = readPages(bytes, stream)) {
        return fault;
    }
    if (stream.packets.empty()) {
        return "holds no packets";
    }
    if (const auto fault = identificationFault(stream.packets[0])) {
        return fault;
    }
    // The count is tested first so that packets 1 and 2 exist when they are read. Type 3 is the
    // comment header and 5 the setup header.
    if (stream.packets.size() < 3 || !isVorbisHeader(stream.packets[1], 3) ||
        !isVorbisHeader(stream.packets[2], 5)) {
        return "lacks the Vorbis comment and setup headers";
    }
    // The first three packets are headers, so audio starts with the fourth.
    if (stream.packets.size() < 4 || stream.lastGranule == 0) {
        return "holds no audio";
    }
    if (!stream.ended) {
        return "its last page does not end the stream (the file is cut short)";
    }
    return std::nullopt;
}

} // namespace contenttest
