#include "platform/prefs/PrefStore.h"

#include <vector>

#include "platform/prefs/PrefDatabase.h"
#include "platform/system/Log.h"

namespace platform {

PrefStore::PrefStore() = default;

PrefStore::PrefStore(const std::filesystem::path& file, bool readOnly) {
    std::vector<PrefDatabase::Row> rows;
    auto opened = PrefDatabase::Open(
        file, rows, readOnly ? PrefDatabase::Access::ReadOnly : PrefDatabase::Access::ReadWrite);
    db_ = std::move(opened.db);
    readOnly_ = opened.readOnly;
    values_.reserve(rows.size());
    for (auto& [key, value] : rows) values_.insert_or_assign(std::move(key), std::move(value));
}

PrefStore::~PrefStore() {
    if (db_ && !Flush())
        Log::Error("Prefs: {} changes could not be saved and are lost",
                   dirty_.size() + (wipePending_ ? 1 : 0));
}

template <typename T>
const T* PrefStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* v = Find<std::int32_t>(key);
    return v ? *v : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::Set(std::string_view key, PrefValue value) {
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    MarkDirty(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    MarkDirty(key);
}

void PrefStore::DeleteAll() {
    values_.clear();
    if (!db_) return;
    if (!HasUnsavedChanges()) oldestChange_ = lastTick_;
    dirty_.clear();  // the wipe covers them
    wipePending_ = true;
}

void PrefStore::MarkDirty(std::string_view key) {
    if (!db_) return;
    if (!HasUnsavedChanges()) oldestChange_ = lastTick_;
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PrefStore::Tick(double realNow) {
    lastTick_ = realNow;
    if (HasUnsavedChanges() && realNow - oldestChange_ >= kCommitDelay) Commit(!failing_);
}

bool PrefStore::Flush() { return !HasUnsavedChanges() || Commit(true); }

bool PrefStore::Commit(bool logFailure) {
    bool ok = db_->Begin();
    if (ok && wipePending_) ok = db_->RemoveAll();
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const auto value = values_.find(*it);
        ok = value == values_.end() ? db_->Remove(*it) : db_->Put(*it, value->second);
    }
    ok = ok && db_->Commit();
    if (!ok) {
        const std::string error = db_->LastError();
        db_->Rollback();
        // Everything stays pending; try again in a second rather than every frame.
        oldestChange_ = lastTick_;
        if (logFailure) Log::Error("Prefs: could not save {} changes ({}); will retry", dirty_.size(), error);
        failing_ = true;
        return false;
    }
    if (failing_) Log::Info("Prefs: saving works again");
    failing_ = false;
    dirty_.clear();
    wipePending_ = false;
    return true;
}

}  // namespace platform
