#include "platform/media/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestMedia.h"

using namespace platform;

namespace {
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(BitmapTest, JpegKeepsTheSizeAndRoughlyThePixels) {
    const auto png = Bitmap::Decode(Bytes(TestMedia::Png(40, 30, 180)));
    ASSERT_TRUE(png);
    const auto jpeg = png->EncodeJpeg(75);
    ASSERT_GT(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);  // a JPEG start-of-image marker
    const auto back = Bitmap::Decode(jpeg);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 40);
    EXPECT_EQ(back->height, 30);
    const std::size_t mid = (15 * 40 + 20) * 4;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(back->rgba[mid + c], png->rgba[mid + c], 12) << c;
    EXPECT_TRUE(Bitmap{}.EncodeJpeg(75).empty());
}

TEST(BitmapTest, RefusesPicturesAboveThePixelLimitBeforeDecoding) {
    // A valid header claiming 20000 x 20000 pixels, and no pixel data behind it.
    auto png = Bytes(TestMedia::Png(2, 2));
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    put32(16, 20000);
    put32(20, 20000);
    EXPECT_FALSE(Bitmap::Decode(png));
    // The limit is on the header's size, whatever the data.
    const auto picture = Bytes(TestMedia::Png(64, 64));
    EXPECT_TRUE(Bitmap::Decode(picture));
    EXPECT_TRUE(Bitmap::Decode(picture, 64 * 64));
    EXPECT_FALSE(Bitmap::Decode(picture, 64 * 64 - 1));
}
}  // namespace
