/*
 * Checks picture decoding, cached texture lookup, the pixels of a render texture and the texture
 * coordinates of the built-in meshes. The decoding tests read the fixture pictures directly. The
 * library tests instead copy them into a temporary content folder and give its root to the
 * library, so the names they look up are relative to that folder. Colours are compared as
 * three-channel arrays, exactly for PNG and within a tolerance for JPEG.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/MeshGeometry.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"

namespace {

// tests/fixtures/media: quadrants.png (16 x 16: red, green / blue, white),
// wide.jpg (32 x 16: yellow left, cyan right), broken.png.
std::filesystem::path media(const std::string& name)
{
    return std::filesystem::path(GAME_TEST_FIXTURES) / "media" / name;
}

// Copies the first three channels into an array, so that EXPECT_EQ compares values and not
// pointers. The fourth channel is left out and has to be checked on its own.
std::array<int, 3> rgb(const engine::Picture& picture, int x, int y)
{
    const std::uint8_t* pixel = picture.at(x, y);
    return {pixel[0], pixel[1], pixel[2]};
}

// A content folder of its own with some of the media pictures in it.
class ContentFolder {
public:
    ContentFolder()
    {
        std::random_device seed;
        // The random number in the name keeps test processes that run side by side out of each
        // other's folder.
        root_ = std::filesystem::temp_directory_path() / ("texture-test-" + std::to_string(seed()));
        // copy_file does not create directories, so both levels that the tests copy into must
        // exist beforehand.
        std::filesystem::create_directories(root_ / "sprites" / "ui");
    }
    ~ContentFolder()
    {
        std::error_code ignored;
        // The overload with an error code reports a failed removal there instead of throwing,
        // because an exception leaving a destructor would end the whole test run.
        std::filesystem::remove_all(root_, ignored);
    }
    // The target is relative to the root and its directory must exist. Copying onto a name already
    // in use throws, which fails the test.
    void copy(const std::string& name, const std::string& to) const
    {
        std::filesystem::copy_file(media(name), root_ / to);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

TEST(PictureFileTest, PngAndJpegDecodeToTheirColoursRowsFromTheTop)
{
    const engine::Picture png = engine::PictureFile::read(media("quadrants.png"));
    ASSERT_EQ(png.width, 16);
    ASSERT_EQ(png.height, 16);
    // One point in each 8 x 8 quadrant. Red at y = 2 and blue at y = 13 show that row 0 is the top
    // row: a picture decoded upside down would swap them.
    EXPECT_EQ(rgb(png, 2, 2), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(rgb(png, 13, 2), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(rgb(png, 2, 13), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(rgb(png, 13, 13), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(png.at(0, 0)[3], 255);

    const engine::Picture jpeg = engine::PictureFile::read(media("wide.jpg"));
    ASSERT_EQ(jpeg.width, 32);
    ASSERT_EQ(jpeg.height, 16);
    // JPEG is lossy, so each channel may be off by up to 24: an expected 255 accepts 231 and an
    // expected 0 accepts 24.
    const auto near = [](std::array<int, 3> colour, std::array<int, 3> expected) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(colour[c] - expected[c]) > 24) {
                return false;
            }
        }
        return true;
    };
    // The points at x = 4 and x = 28 lie well away from the colour edge at x = 16, where
    // compression mixes the two halves.
    EXPECT_TRUE(near(rgb(jpeg, 4, 8), {255, 255, 0}));
    EXPECT_TRUE(near(rgb(jpeg, 28, 8), {0, 255, 255}));
}

TEST(PictureFileTest, ABrokenOrMissingPictureThrowsNamingTheFile)
{
    for (const std::string name : {"broken.png", "missing.png"}) {
        try {
            engine::PictureFile::read(media(name));
            // Reached only when read() returns normally. An exception of an unrelated type is not
            // caught here and fails the test too.
            ADD_FAILURE() << name << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(media(name).string()), std::string::npos)
                << error.what();
        }
    }
}

TEST(TextureLibraryTest, PicturesAreDecodedOnceAndSharedByPath)
{
    ContentFolder content;
    content.copy("quadrants.png", "sprites/ui/play.png");
    content.copy("wide.jpg", "sprites/photo.jpg");
    engine::TextureLibrary library(content.root());
    const auto play = library.sprite("ui/play");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->width(), 16);
    EXPECT_TRUE(play->isCreated());
    // Compares the handles and not the pixels, so decoding the picture a second time into a new
    // texture would fail here.
    EXPECT_EQ(library.sprite("ui/play"), play) << "cached";
    EXPECT_EQ(library.picture("sprites/ui/play.png"), play) << "the same picture by its content path";
    EXPECT_EQ(library.sprite("sprites/ui/play.png"), play) << "a name with its extension is a content path";
    ASSERT_TRUE(library.sprite("photo"));
    EXPECT_EQ(library.sprite("photo")->width(), 32);
    // The name has no extension, so the path depends on which file exists: photo is there as a
    // .jpg. When nothing matches, the path falls back to .png, the name that a warning about a
    // missing sprite then carries.
    EXPECT_EQ(library.spritePath("photo"), "sprites/photo.jpg");
    EXPECT_EQ(library.spritePath("none"), "sprites/none.png");
}

TEST(TextureLibraryTest, AMissingOrBrokenPictureWarnsOnceNamingTheFileAndGivesNoTexture)
{
    ContentFolder content;
    content.copy("broken.png", "sprites/broken.png");
    engine::TextureLibrary library(content.root());
    engine::LogCapture log;
    // Failures have to be remembered as well as successes. Two bad names over three rounds would
    // give six warnings if each lookup tried again, but two are expected. The empty name gives no
    // texture and adds no warning.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(library.sprite("broken"));
        EXPECT_FALSE(library.sprite("gone"));
        EXPECT_FALSE(library.sprite(""));
    }
    ASSERT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Warning, "sprites/broken.png"));
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Warning, "sprites/gone.png"));
    EXPECT_TRUE(log.containsAt(engine::LogLevel::Warning, "flat colour"));
}

TEST(TextureTest, ARenderTextureHasPixelsOnlyWhileCreatedAndEachChangeMovesItsRevision)
{
    engine::Texture target(4, 2);
    EXPECT_FALSE(target.isCreated());
    EXPECT_TRUE(target.pixels().empty());
    const std::uint64_t before = target.revision();
    ASSERT_TRUE(target.create());
    // Width 4, height 2 and four bytes per pixel make 32 bytes.
    EXPECT_EQ(target.pixels().rgba.size(), 4U * 2U * 4U);
    EXPECT_EQ(target.pixels().at(3, 1)[3], 255) << "opaque black";
    EXPECT_GT(target.revision(), before);
    const std::uint64_t created = target.revision();
    target.pixelsToWrite().rgba[0] = 9;
    // The tests ask only that the revision grows, not by how much, so code that compares revisions
    // should not count on steps of one.
    EXPECT_GT(target.revision(), created);
    target.release();
    EXPECT_FALSE(target.isCreated());
    EXPECT_TRUE(target.pixels().empty());

    // Zero, a negative side and one past the maximum. Constructing such a texture is allowed; it
    // is create() that refuses, by returning false and leaving it uncreated.
    for (const auto& [width, height] :
         {std::pair{0, 4}, std::pair{4, -1}, std::pair{engine::Texture::kMaxSize + 1, 4}}) {
        engine::Texture wrong(width, height);
        EXPECT_FALSE(wrong.create()) << width << " x " << height;
        EXPECT_FALSE(wrong.isCreated());
    }
}

TEST(MeshGeometryTest, EachBoxFaceShowsThePictureUprightFromOutside)
{
    // The face towards -Z, seen by a camera looking along +Z: left-bottom
    // corner (0, 0), right-top (1, 1).
    for (const engine::MeshVertex& vertex : engine::MeshGeometry::primitive(engine::MeshShape::Box)) {
        EXPECT_GE(vertex.uv.x, 0.0f);
        EXPECT_LE(vertex.uv.x, 1.0f);
        EXPECT_GE(vertex.uv.y, 0.0f);
        EXPECT_LE(vertex.uv.y, 1.0f);
        // The sign of the normal picks the face. On this one a corner at x = -0.5 gets u = 0 and
        // one at x = 0.5 gets u = 1.
        if (vertex.normal.z < -0.5f) {
            EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x + 0.5f);
            EXPECT_FLOAT_EQ(vertex.uv.y, vertex.position.y + 0.5f);
        }
        // The sign of x is turned round on this face: x = 0.5 gives u = 0. With the formula of the
        // -Z face the picture would appear mirrored.
        if (vertex.normal.z > 0.5f) {
            // Seen from +Z, looking back, +X is on the left.
            EXPECT_FLOAT_EQ(vertex.uv.x, 0.5f - vertex.position.x);
        }
    }
    for (const engine::MeshVertex& vertex : engine::MeshGeometry::primitive(engine::MeshShape::Plane)) {
        // The same mapping for a plane ten units wide: x = -5 gives 0 and x = 5 gives 1. The plane
        // lies flat, so v follows z instead of y.
        EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.x / 10.0f + 0.5f);
        EXPECT_FLOAT_EQ(vertex.uv.y, vertex.position.z / 10.0f + 0.5f);
    }
}

} // namespace
