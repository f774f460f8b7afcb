#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Resources.h"
#include "platform/media/Bitmap.h"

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
