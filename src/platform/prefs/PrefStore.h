// The preference store: typed values by key, served from memory, written to
// a SQLite file in batches. A change is committed, together with every other
// pending one in a single transaction, once the oldest pending change is a
// second old (Tick) or at once (Flush: pause, scene change, Save, exit). So a
// kill loses at most the last second. Deleting a key is a change like any other.
//
// Reading a key with another type than it was written with gives the default.
// A file that cannot be opened leaves the store working in memory only; a
// damaged one gives up what it can still be read, and is kept aside. Not thread-safe:
// PlayerPrefs guards it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/prefs/PrefValue.h"

namespace platform {

class PrefDatabase;

class PrefStore {
public:
    static constexpr double kCommitDelay = 1.0;  // seconds a change may wait in memory

    PrefStore();  // memory only
    // ReadOnly: the file's values, with every change kept in memory only.
    explicit PrefStore(const std::filesystem::path& file, bool readOnly = false);
    ~PrefStore();  // flushes; what still fails is logged as lost
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    bool IsPersistent() const { return db_ != nullptr; }
    // Read from a file that takes no changes (asked for, or refused by the file).
    bool IsReadOnly() const { return readOnly_; }

    void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Called every frame with the real (unscaled) time in seconds.
    void Tick(double realNow);
    // Commits every pending change now. False when the file refused them; they
    // stay pending and are tried again a second later. Every refused flush is
    // logged (a flush is a moment the player expects the game to be saved:
    // a match end, a pause); the quiet retries of Tick log only the first
    // failure of a streak.
    bool Flush();
    bool HasUnsavedChanges() const { return wipePending_ || !dirty_.empty(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    void Set(std::string_view key, PrefValue value);
    void MarkDirty(std::string_view key);
    bool Commit(bool logFailure);
    template <typename T>
    const T* Find(std::string_view key) const;

    std::unique_ptr<PrefDatabase> db_;
    bool readOnly_ = false;
    std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values_;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> dirty_;  // set or deleted since the last commit
    bool wipePending_ = false;                                         // DeleteAll since the last commit
    bool failing_ = false;                                             // the last commit failed
    // Changes are stamped with the time of the last Tick; before the first
    // Tick that is -inf, so the first Tick commits them straight away.
    double lastTick_ = -std::numeric_limits<double>::infinity();
    double oldestChange_ = 0.0;
};

}  // namespace platform
