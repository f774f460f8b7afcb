#include "platform/engine/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/media/Bitmap.h"

using namespace platform;

TEST(Resources, NamesNeverLeaveTheAssetsFolder) {
    for (const char* bad : {"../secret", "/etc/passwd", "a/../../b", "", "a//b", "a\\b"})
        EXPECT_EQ(Resources::PathOf(bad), "") << bad;
    EXPECT_FALSE(Resources::LoadText("../CMakeLists.txt"));
    EXPECT_TRUE(Resources::LoadText("nicknames"));  // extension found
}

TEST(Resources, TexturesDecodeFromPngAndBadFilesGiveNothing) {
    const auto dir = std::filesystem::temp_directory_path() / "gobble-res-test";
    std::filesystem::create_directories(dir);
    const std::string saved = Resources::AssetsDir();
    Resources::SetAssetsDir(dir.string());
    Bitmap img;
    img.width = 2;
    img.height = 1;
    img.rgba = {255, 0, 0, 255, 0, 0, 255, 128};
    ASSERT_TRUE(img.SavePng((dir / "two.png").string()));
    {
        std::ofstream junk(dir / "junk.png");
        junk << "not a png";
    }
    auto tex = Resources::LoadTexture("two");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 2);
    EXPECT_EQ(tex->rgba[6], 255);
    EXPECT_EQ(tex->rgba[7], 128);
    EXPECT_FALSE(Resources::LoadTexture("junk"));
    EXPECT_FALSE(Resources::LoadTexture("missing"));
    Resources::SetAssetsDir(saved);
    std::filesystem::remove_all(dir);
}

// Where the game looks for its assets: an override first, then an installed
// tree beside the executable, then the source tree a build folder sits in.
class AssetsLookup : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("gobble-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    std::filesystem::path Assets(const std::filesystem::path& dir) {
        std::filesystem::create_directories(root_ / dir);
        std::ofstream(root_ / dir / "GameConfig.json") << "{}";
        return root_ / dir;
    }
    std::filesystem::path Dir(const std::filesystem::path& dir) {
        std::filesystem::create_directories(root_ / dir);
        return root_ / dir;
    }
    std::filesystem::path root_;
};

TEST_F(AssetsLookup, InstalledTreeBeatsTheSourceTreeAndTheOverrideBeatsBoth) {
    Assets("src/assets");
    const auto installed = Assets("src/build/prefix/share/gobble-arena");
    const auto bin = Dir("src/build/prefix/bin");
    EXPECT_EQ(Resources::FindAssetsDir(nullptr, bin), installed.string());
    EXPECT_EQ(Resources::FindAssetsDir("", bin), installed.string());  // empty: not set
    EXPECT_EQ(Resources::FindAssetsDir("/somewhere/else", bin), "/somewhere/else");
}

TEST_F(AssetsLookup, BuildFolderFindsTheNearestSourceTreeAbove) {
    const auto source = Assets("tree/assets");
    EXPECT_EQ(Resources::FindAssetsDir(nullptr, Dir("tree/build")), source.string());
    EXPECT_EQ(Resources::FindAssetsDir(nullptr, Dir("tree/build/release/bin")), source.string());
    // An assets/ folder without the game's configuration is someone else's.
    Dir("tree/build/assets");
    EXPECT_EQ(Resources::FindAssetsDir(nullptr, root_ / "tree/build"), source.string());
}

TEST_F(AssetsLookup, NothingFoundGivesEmpty) {
    EXPECT_EQ(Resources::FindAssetsDir(nullptr, Dir("lonely/bin")), "");
    EXPECT_EQ(Resources::FindAssetsDir(nullptr, {}), "");
}
