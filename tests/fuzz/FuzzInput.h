// The one entry point every harness in this folder defines: libFuzzer calls
// it in `make fuzz`; FuzzReplay.cpp calls it over the committed corpus and
// the regression cases in the ordinary test run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Where harnesses that need files keep them: memory-backed when it can be,
// since a store's every commit waits for the disk.
std::filesystem::path FuzzFolder();
// A folder of this process's own under FuzzFolder(), made on first use.
std::filesystem::path FuzzScratchFolder(std::string_view name);
// The input as a file, for parsers that read one from a data folder.
void WriteFuzzFile(const std::filesystem::path& file, std::string_view bytes);

// Parsers log what they refuse; thousands of lines a second would drown the fuzzer's own output.
void QuietLog();
