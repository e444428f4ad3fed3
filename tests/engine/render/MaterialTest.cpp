/*
 * Writes small material files into a temporary content folder and loads them through a material
 * library. The library hands out one shared, read-only material for each path, and code that wants
 * different values copies it and changes the copy. Faulty files give no material and one warning,
 * which the log capture in the fixture counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/render/MaterialLibrary.h"

namespace {

class MaterialTest : public ::testing::Test {
protected:
    MaterialTest()
    {
        // A random folder name keeps test runs on the same machine from sharing files.
        std::random_device seed;
        root_ = std::filesystem::temp_directory_path() / ("material-test-" + std::to_string(seed()));
        std::filesystem::create_directories(root_ / "materials");
    }
    ~MaterialTest() override
    {
        // The overload taking an error code does not throw on a file system failure, which matters
        // because an exception leaving a destructor ends the program.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    void write(const std::string& path, const std::string& text)
    {
        engine::Files::writeAtomic(root_ / path, text);
    }

    std::filesystem::path root_;
    engine::LogCapture log_;
};

TEST_F(MaterialTest, AMaterialIsReadOnceAndEachCopySetsItsOwnProperties)
{
    write("materials/outline.json",
          R"({"shader": "ui/outline", "properties": {"_Outline": 0, "_OutlineColor": [1, 0.5, 0]}})");
    engine::MaterialLibrary library(root_);
    const std::shared_ptr<const engine::Material> authored = library.material("materials/outline.json");
    ASSERT_TRUE(authored);
    EXPECT_EQ(library.material("materials/outline.json"), authored) << "kept by path";
    EXPECT_EQ(authored->shader(), "ui/outline");
    EXPECT_EQ(authored->getFloat("_Outline"), 0.0f);
    // The file gives three components; the missing alpha becomes 1.
    EXPECT_EQ(authored->getColor("_OutlineColor"), (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));

    engine::Material mine = *authored;
    mine.setFloat("_Outline", 3.0f);
    mine.setColor("_Tint", {0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(mine.getFloat("_Outline"), 3.0f);
    EXPECT_EQ(authored->getFloat("_Outline"), 0.0f) << "the authored material is left alone";
    EXPECT_FALSE(authored->getColor("_Tint"));
    // Reading a number as a colour gives an empty result, not a conversion.
    EXPECT_FALSE(mine.getColor("_Outline")) << "a property has one kind";
    mine.setColor("_Outline", {});
    EXPECT_FALSE(mine.getFloat("_Outline")) << "setting another kind replaces it";
}

TEST_F(MaterialTest, AMissingOrFaultyMaterialIsOneWarningNamingTheFileAndNoMaterial)
{
    write("materials/not-an-object.json", "[1, 2]");
    write("materials/bad-colour.json", R"({"shader": "s", "properties": {"_C": [1, "red", 0]}})");
    write("materials/bad-kind.json", R"({"shader": "s", "properties": {"_F": true}})");
    engine::MaterialLibrary library(root_);
    struct Case {
        const char* path;
        // Part of the expected warning. For the missing file only the opening words are compared.
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"materials/missing.json", "material materials/missing.json: "},
        {"materials/not-an-object.json", "a material is {\"shader\": name"},
        {"materials/bad-colour.json", "the colour \"_C\" holds something other than numbers"},
        {"materials/bad-kind.json", "the property \"_F\" is neither a number nor a colour"},
        {"../outside.json", "the path leaves the content folder"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(library.material(c.path)) << c.path;
        // The second request must fail quietly: five paths asked for twice give ten requests but
        // only five log entries.
        EXPECT_FALSE(library.material(c.path)) << c.path;
        EXPECT_TRUE(log_.containsAt(engine::LogLevel::Warning, c.fault)) << c.path;
    }
    EXPECT_EQ(log_.entries().size(), cases.size()) << "one warning a file, however often it is asked for";
}

} // namespace
