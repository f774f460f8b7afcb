// Decoding and encoding of images (PNG, JPEG) as 8-bit RGBA pixels.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom

    // Bad or truncated data gives nullopt, never a crash.
    static std::optional<Image> Decode(const std::vector<std::uint8_t>& bytes);
    static std::optional<Image> Load(const std::string& path);
    std::vector<std::uint8_t> EncodePng() const;
    bool SavePng(const std::string& path) const;
};
