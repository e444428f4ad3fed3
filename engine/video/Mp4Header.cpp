/*
 * Reads an MP4 file's length and picture size by walking its nested boxes, with no decoder
 * involved. The whole file is loaded into one buffer, and the cursors, box names and box ranges
 * all refer into it, so it must outlive them. The walk goes from the top level into moov, then to
 * mvhd for the length and through the trak boxes to a tkhd for the size. A missing length makes
 * the read fail, while a missing size leaves width and height at 0.
 */
#include "engine/video/Mp4Header.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// A view of bytes read big-endian, as MP4 stores numbers.
class Bytes {
public:
    Bytes(const std::vector<char>& data, std::size_t begin, std::size_t end)
        : data_(data), at_(begin), end_(end)
    {
    }

    // read, skip and type move on unchecked, so callers must first know that the bytes are there,
    // from this test or from a box's checked end.
    bool has(std::size_t count) const { return at_ + count <= end_; }
    std::size_t position() const { return at_; }
    void skip(std::size_t count) { at_ += count; }
    std::uint64_t read(std::size_t count)
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // The cast keeps a byte of 0x80 or more from sign-extending over the higher bits. The
            // bytes 00 00 01 02 give 258.
            value = (value << 8) | static_cast<std::uint8_t>(data_[at_ + i]);
        }
        at_ += count;
        return value;
    }
    std::string_view type()
    {
        const std::string_view word(data_.data() + at_, 4);
        at_ += 4;
        return word;
    }

private:
    const std::vector<char>& data_;
    std::size_t at_;
    std::size_t end_;
};

struct Box {
    std::string_view type;
    std::size_t bodyBegin;
    std::size_t end;
};

// Reads one box header and leaves the cursor at the body. The size counts the header too: at
// offset 100, a size of 24 gives a body from 108 to 124.
std::optional<Box> nextBox(Bytes& bytes, std::size_t limit)
{
    if (!bytes.has(8)) {
        return std::nullopt;
    }
    const std::size_t begin = bytes.position();
    std::uint64_t size = bytes.read(4);
    const std::string_view type = bytes.type();
    // A size of 1 means that the real one follows the type in 8 bytes; 0 means that the box runs
    // to the limit.
    if (size == 1) {
        if (!bytes.has(8)) {
            return std::nullopt;
        }
        size = bytes.read(8);
    } else if (size == 0) {
        size = limit - begin;
    }
    // A size below the header just read would end the box before its body and turn the walk
    // backwards.
    if (size < bytes.position() - begin || begin + size > limit) {
        return std::nullopt;
    }
    return Box{type, bytes.position(), begin + static_cast<std::size_t>(size)};
}

// Calls `visit` for each box between `begin` and `end`; false on a broken box.
template <class Visit>
bool eachBox(const std::vector<char>& data, std::size_t begin, std::size_t end, Visit&& visit)
{
    Bytes bytes(data, begin, end);
    while (bytes.position() < end) {
        const std::optional<Box> box = nextBox(bytes, end);
        if (!box) {
            return false;
        }
        visit(*box);
        bytes.skip(box->end - bytes.position());
    }
    return true;
}

std::optional<double> movieDuration(const std::vector<char>& data, const Box& mvhd)
{
    Bytes bytes(data, mvhd.bodyBegin, mvhd.end);
    if (!bytes.has(4)) {
        return std::nullopt;
    }
    const auto version = bytes.read(1);
    bytes.skip(3);
    // Version 1 stores the two dates and the duration in 8 bytes each; the timescale between them
    // stays at 4.
    const std::size_t times = version == 1 ? 8 : 4;
    if (!bytes.has(times * 2 + 4 + times)) {
        return std::nullopt;
    }
    bytes.skip(times * 2);
    // The timescale is in ticks per second: a duration of 1500 at 600 is 2.5 seconds.
    const std::uint64_t timescale = bytes.read(4);
    const std::uint64_t duration = bytes.read(times);
    if (timescale == 0) {
        return std::nullopt;
    }
    return static_cast<double>(duration) / static_cast<double>(timescale);
}

// Width and height (16.16 fixed point) at the end of a track header.
std::optional<std::pair<int, int>> trackSize(const std::vector<char>& data, const Box& tkhd)
{
    Bytes bytes(data, tkhd.bodyBegin, tkhd.end);
    if (!bytes.has(4)) {
        return std::nullopt;
    }
    const auto version = bytes.read(1);
    bytes.skip(3);
    // With the fixed fields that follow, the width starts 84 bytes after the version and flags in
    // version 1, otherwise 72.
    const std::size_t before = version == 1 ? 8 + 8 + 4 + 4 + 8 : 4 + 4 + 4 + 4 + 4;
    const std::size_t rest = 8 + 2 + 2 + 2 + 2 + 36;
    if (!bytes.has(before + rest + 8)) {
        return std::nullopt;
    }
    bytes.skip(before + rest);
    // The shift drops the fraction: 0x07800000 gives 1920.
    const auto width = static_cast<int>(bytes.read(4) >> 16);
    const auto height = static_cast<int>(bytes.read(4) >> 16);
    return std::pair{width, height};
}

} // namespace

std::variant<VideoInfo, std::string> readMp4Header(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "cannot open video '" + file.string() + "'";
    }
    const std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<double> duration;
    std::optional<std::pair<int, int>> size;
    const bool whole = eachBox(data, 0, data.size(), [&](const Box& top) {
        if (top.type != "moov") {
            return;
        }
        eachBox(data, top.bodyBegin, top.end, [&](const Box& inMovie) {
            if (inMovie.type == "mvhd") {
                duration = movieDuration(data, inMovie);
            } else if (inMovie.type == "trak") {
                eachBox(data, inMovie.bodyBegin, inMovie.end, [&](const Box& inTrack) {
                    // The first track with a positive size wins; one of 0 by 0, as sound tracks
                    // have, is passed over.
                    if (inTrack.type == "tkhd" && !size) {
                        const auto found = trackSize(data, inTrack);
                        if (found && found->first > 0 && found->second > 0) {
                            size = found;
                        }
                    }
                });
            }
        });
    });
    if (!whole || !duration) {
        return "'" + file.string() + "' is not a readable MP4 video (no movie header)";
    }
    VideoInfo info;
    info.duration = *duration;
    if (size) {
        info.width = size->first;
        info.height = size->second;
    }
    return info;
}

} // namespace engine
