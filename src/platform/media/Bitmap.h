// Decoding and encoding of images (PNG, JPEG) as 8-bit RGBA pixels. A Bitmap,
// so as not to clash with the UI Image component.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom

    // Pictures with more pixels than this are refused before decoding: a
    // downloaded header can claim any size, and decoding it would allocate it.
    static constexpr long long kMaxPixels = 4096LL * 4096;

    // Bad or truncated data, or a picture above kMaxPixels, gives nullopt, never a crash.
    static std::optional<Bitmap> Decode(const std::vector<std::uint8_t>& bytes,
                                        long long maxPixels = kMaxPixels);
    static std::optional<Bitmap> Load(const std::string& path);
    std::vector<std::uint8_t> EncodePng() const;
    bool SavePng(const std::string& path) const;
    // JPEG has no alpha: it is dropped. quality 1..100. Empty on a bad bitmap.
    std::vector<std::uint8_t> EncodeJpeg(int quality) const;
};

}  // namespace platform
