/*
 * Checks an MP4 in two stages: first its box structure, read straight from the bytes, then a real
 * decoding of its first picture by the engine. boxes splits a range into neighbouring boxes, child
 * finds one by type inside another, and isH264PictureTrack follows such steps down to a track's
 * sample descriptions. The cheap structural tests come first, so a broken file gets a precise
 * message before the engine opens it.
 */
#include <exception>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/video/VideoAspectMode.h"
#include "engine/video/VideoFile.h"
#include "tests/content/MediaCheck.h"

namespace contenttest {
namespace {

struct Box {
    // A view into the Bytes it was read from, so a Box must not outlive them.
    std::string_view type;
    // Where the contents start, after the header; `end` is one past the last byte.
    std::size_t body;
    std::size_t end;
};

// The boxes laid one after another in [begin, end); none when one of them
// does not fit.
std::optional<std::vector<Box>> boxes(const Bytes& bytes, std::size_t begin, std::size_t end)
{
    std::vector<Box> found;
    std::size_t at = begin;
    while (at < end) {
        if (at + 8 > end) {
            return std::nullopt;
        }
        // The size counts the header too. A box at 0 with size 24 has its body at 8 and its end at
        // 24, where the next one starts.
        std::uint64_t size = bytes.be(at, 4);
        std::size_t header = 8;
        // A size of 1 means that the real one follows the type as eight bytes, making the header
        // 16 long.
        if (size == 1) {
            if (at + 16 > end) {
                return std::nullopt;
            }
            size = bytes.be(at + 8, 8);
            header = 16;
        } else if (size == 0) {
            // A size of 0 means the box reaches to the end of the range.
            size = end - at;
        }
        // A size below the header's would let the loop stand still or step into the header; one
        // beyond the range would run into foreign bytes.
        if (size < header || size > end - at) {
            return std::nullopt;
        }
        found.push_back(Box{bytes.text(at + 4, 4), at + header, at + static_cast<std::size_t>(size)});
        at += static_cast<std::size_t>(size);
    }
    return found;
}

std::optional<Box> child(const Bytes& bytes, const Box& parent, std::string_view type, std::size_t skip = 0)
{
    // `skip` passes over fixed fields that stand before the inner boxes. No value comes back both
    // when the type is absent and when the inner boxes do not fit.
    const auto inside = boxes(bytes, parent.body + skip, parent.end);
    if (!inside) {
        return std::nullopt;
    }
    for (const Box& box : *inside) {
        if (box.type == type) {
            return box;
        }
    }
    return std::nullopt;
}

// Whether a track (trak) is a picture track coded as H.264.
bool isH264PictureTrack(const Bytes& bytes, const Box& track)
{
    const auto media = child(bytes, track, "mdia");
    if (!media) {
        return false;
    }
    const auto handler = child(bytes, *media, "hdlr");
    // hdlr: version and flags, pre-defined, then the handler type.
    if (!handler || bytes.text(handler->body + 8, 4) != "vide") {
        return false;
    }
    const auto info = child(bytes, *media, "minf");
    // Each step down depends on the one before, so a missing box anywhere leaves `descriptions`
    // empty and the answer false.
    const auto table = info ? child(bytes, *info, "stbl") : std::nullopt;
    const auto descriptions = table ? child(bytes, *table, "stsd") : std::nullopt;
    // stsd: version and flags and an entry count before its entries.
    return descriptions && (child(bytes, *descriptions, "avc1", 8).has_value() ||
                            child(bytes, *descriptions, "avc3", 8).has_value());
}

} // namespace

std::optional<std::string> mp4Fault(const Bytes& bytes, const std::filesystem::path& file)
{
    const auto top = boxes(bytes, 0, bytes.size());
    if (!top) {
        return "its boxes do not fit in the file (it is cut short or broken)";
    }
    if (top->empty() || top->front().type != "ftyp") {
        return "does not begin with an ftyp box";
    }
    std::optional<Box> movie;
    bool hasMediaData = false;
    for (const Box& box : *top) {
        if (box.type == "moov") {
            movie = box;
        } else if (box.type == "mdat" && box.end > box.body) {
            hasMediaData = true;
        }
    }
    if (!movie) {
        return "has no moov box";
    }
    if (!hasMediaData) {
        return "has no media data (mdat)";
    }
    const auto inMovie = boxes(bytes, movie->body, movie->end);
    bool hasPicture = false;
    // If the boxes inside moov do not fit, the list is empty and the file is reported as having no
    // picture track.
    for (const Box& box : inMovie.value_or(std::vector<Box>{})) {
        hasPicture = hasPicture || (box.type == "trak" && isH264PictureTrack(bytes, box));
    }
    if (!hasPicture) {
        return "has no H.264 picture track";
    }
    auto opened = engine::VideoFile::open(file);
    // The result holds either an error text or the opened video; the text is passed on as the
    // fault.
    if (const auto* error = std::get_if<std::string>(&opened)) {
        return *error;
    }
    engine::VideoFile& video = *std::get<std::unique_ptr<engine::VideoFile>>(opened);
    const engine::VideoInfo& info = video.info();
    // Must come before the texture, which is made with this width and height.
    if (info.duration <= 0.0 || info.width <= 0 || info.height <= 0) {
        return "its container gives no length or no picture size";
    }
    // The first picture must decode, not only the boxes around it.
    engine::Texture frame(info.width, info.height);
    frame.create();
    // A decoding error arrives as an exception and becomes a fault here, so one bad video does not
    // end the caller's walk over the others.
    try {
        video.drawFrameAt(0.0, frame, engine::VideoAspectMode::FitInside);
    } catch (const std::exception& error) {
        return std::string("its first frame does not decode: ") + error.what();
    }
    return std::nullopt;
}

} // namespace contenttest
