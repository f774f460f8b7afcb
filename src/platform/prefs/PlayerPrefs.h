// The preference store as the game and the framework call it: static, one
// store per process, guarded by one lock because SDK callbacks on worker
// threads reach it through the framework. Until Open is called (and after
// Close) it works in memory only.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class PlayerPrefs {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite3";

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();  // commits pending changes now

    // Opens <dataDir>/prefs.sqlite3 (creating the folder), replacing the store
    // in use after flushing it. False when the file could not be had and the
    // store works in memory.
    static bool Open(const std::filesystem::path& dataDir);
    // Reads <dataDir>/prefs.sqlite3 without creating, moving or changing
    // anything on disk; changes stay in memory. False when it cannot be read.
    static bool OpenReadOnly(const std::filesystem::path& dataDir);
    // Flushes, then continues in memory, empty. False when changes were left
    // unsaved: the file refused the final flush (a full disk, say).
    static bool Close();
    static void Tick(double realNow);  // once a frame, real seconds
    static void UseMemoryOnly();       // a fresh, empty store that never touches disk
    static bool IsPersistent();
    static bool IsReadOnly();  // values from a file this run cannot write to
};

}  // namespace platform
