// Checks a screenshot of the game window: that it is not blank (98% or more
// of one colour), and that named regions differ from, or match, the background.
//
//   screenshot_check FILE --background X Y [--differs NAME X0 Y0 X1 Y1]...
//                         [--colour NAME X0 Y0 X1 Y1 R G B]...
//
// Coordinates are fractions of the width and height from the top-left
// corner. A region's colour is the median of each channel over its pixels;
// two colours differ when a channel is off by more than 40 (of 255).

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/window/PngFile.h"

namespace {

using Rgb = std::array<int, 3>;

constexpr int kDifferent = 40;
constexpr std::size_t kMostOfOneColourPerMille = 980;

// A region that must differ from the background, or (with `expected`)
// show that colour.
struct Region {
    std::string name;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::optional<Rgb> expected;
};

Rgb medianOf(const engine::Picture& picture, float fx0, float fy0, float fx1, float fy1)
{
    const int x0 = std::clamp(static_cast<int>(fx0 * picture.width), 0, picture.width - 1);
    const int x1 = std::clamp(static_cast<int>(fx1 * picture.width), x0 + 1, picture.width);
    const int y0 = std::clamp(static_cast<int>(fy0 * picture.height), 0, picture.height - 1);
    const int y1 = std::clamp(static_cast<int>(fy1 * picture.height), y0 + 1, picture.height);
    std::array<std::vector<int>, 3> channels;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            for (int c = 0; c < 3; ++c) {
                channels[static_cast<std::size_t>(c)].push_back(picture.at(x, y)[c]);
            }
        }
    }
    Rgb median{};
    for (std::size_t c = 0; c < 3; ++c) {
        auto middle = channels[c].begin() + static_cast<std::ptrdiff_t>(channels[c].size() / 2);
        std::nth_element(channels[c].begin(), middle, channels[c].end());
        median[c] = *middle;
    }
    return median;
}

int distance(const Rgb& a, const Rgb& b)
{
    int largest = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        largest = std::max(largest, std::abs(a[c] - b[c]));
    }
    return largest;
}

std::string text(const Rgb& colour)
{
    return "(" + std::to_string(colour[0]) + ", " + std::to_string(colour[1]) + ", " +
           std::to_string(colour[2]) + ")";
}

int usage()
{
    std::cerr << "usage: screenshot_check FILE --background X Y [--differs NAME X0 Y0 X1 Y1]...\n"
                 "                        [--colour NAME X0 Y0 X1 Y1 R G B]...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || std::string(argv[2]) != "--background") {
        return usage();
    }
    const float backgroundX = std::stof(argv[3]);
    const float backgroundY = std::stof(argv[4]);
    std::vector<Region> regions;
    for (int i = 5; i < argc;) {
        const std::string option = argv[i];
        const int count = option == "--differs" ? 5 : option == "--colour" ? 8 : 0;
        if (count == 0 || i + count >= argc) {
            return usage();
        }
        Region region{argv[i + 1],
                      std::stof(argv[i + 2]),
                      std::stof(argv[i + 3]),
                      std::stof(argv[i + 4]),
                      std::stof(argv[i + 5]),
                      std::nullopt};
        if (option == "--colour") {
            region.expected = Rgb{std::stoi(argv[i + 6]), std::stoi(argv[i + 7]), std::stoi(argv[i + 8])};
        }
        regions.push_back(region);
        i += count + 1;
    }

    engine::Picture picture;
    try {
        picture = engine::PngFile::read(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "FAIL: " << error.what() << "\n";
        return 1;
    }
    int failures = 0;
    // Blank: one colour covers nearly all of it (a cleared frame, nothing
    // drawn).
    std::unordered_map<std::uint32_t, std::size_t> colours;
    std::size_t commonest = 0;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const std::uint32_t colour = static_cast<std::uint32_t>(picture.rgba[i]) << 16 |
                                     static_cast<std::uint32_t>(picture.rgba[i + 1]) << 8 |
                                     picture.rgba[i + 2];
        commonest = std::max(commonest, ++colours[colour]);
    }
    const std::size_t pixels = picture.rgba.size() / 4;
    if (commonest * 1000 > pixels * kMostOfOneColourPerMille) {
        std::cerr << "FAIL: " << argv[1] << " is blank (one colour covers " << commonest * 100 / pixels
                  << "% of it)\n";
        ++failures;
    }
    const float half = 0.01f;
    const Rgb background =
        medianOf(picture, backgroundX - half, backgroundY - half, backgroundX + half, backgroundY + half);
    std::cout << "background " << text(background) << "\n";
    for (const Region& region : regions) {
        const Rgb colour = medianOf(picture, region.x0, region.y0, region.x1, region.y1);
        const Rgb reference = region.expected.value_or(background);
        const bool differs = distance(colour, reference) > kDifferent;
        const bool ok = region.expected ? !differs : differs;
        std::cout << (ok ? "ok: " : "FAIL: ") << region.name << " " << text(colour)
                  << (differs ? " differs from " : " matches ")
                  << (region.expected ? "the expected " + text(reference) : std::string("the background"))
                  << "\n";
        failures += ok ? 0 : 1;
    }
    std::cout << (regions.size() + 1 - static_cast<std::size_t>(failures)) << " passed, " << failures
              << " failed\n";
    return failures == 0 ? 0 : 1;
}
