// Decoding and encoding of images (PNG, JPEG) as 8-bit RGBA pixels. A Bitmap,
// so as not to clash with the UI Image component.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom

    // Bad or truncated data gives nullopt, never a crash.
    static std::optional<Bitmap> Decode(const std::vector<std::uint8_t>& bytes);
    static std::optional<Bitmap> Load(const std::string& path);
    std::vector<std::uint8_t> EncodePng() const;
    bool SavePng(const std::string& path) const;
};
