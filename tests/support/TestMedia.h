// Media that tests make for themselves: a PNG drawn with stb and a short MP4
// encoded with FFmpeg's built-in MPEG-4 encoder.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace TestMedia {

// A w x h picture: a colour gradient, with `tint` as its red channel.
std::string Png(int width, int height, std::uint8_t tint = 200);

// Writes `frames` frames of a moving gradient at `fps`; false on failure.
bool WriteMp4(const std::filesystem::path& file, int width, int height, int frames, int fps);
std::string Mp4(int width, int height, int frames, int fps);  // the file's bytes

}  // namespace TestMedia
