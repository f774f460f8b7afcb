#include "platform/prefs/PlayerPrefs.h"

#include <memory>
#include <mutex>
#include <system_error>

#include "platform/prefs/PrefStore.h"
#include "platform/system/Log.h"

namespace platform {

static_assert(sizeof(int) == sizeof(std::int32_t), "preference ints are 32-bit");

namespace {
struct Facade {
    std::mutex mutex;
    std::unique_ptr<PrefStore> store = std::make_unique<PrefStore>();
};

// Never destroyed: a worker thread may still touch prefs while the process
// exits. The engine flushes through Close() on the way out.
Facade& Prefs() {
    static Facade* facade = new Facade;
    return *facade;
}

template <typename F>
auto WithStore(F&& f) {
    Facade& p = Prefs();
    std::lock_guard lock(p.mutex);
    return f(*p.store);
}
}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    WithStore([&](PrefStore& s) { s.SetInt(key, value); });
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return WithStore([&](PrefStore& s) { return s.GetInt(key, defaultValue); });
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    WithStore([&](PrefStore& s) { s.SetFloat(key, value); });
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return WithStore([&](PrefStore& s) { return s.GetFloat(key, defaultValue); });
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    WithStore([&](PrefStore& s) { s.SetString(key, value); });
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return WithStore([&](PrefStore& s) { return s.GetString(key, defaultValue); });
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return WithStore([&](PrefStore& s) { return s.HasKey(key); });
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStore([&](PrefStore& s) { s.DeleteKey(key); });
}
void PlayerPrefs::DeleteAll() {
    WithStore([](PrefStore& s) { s.DeleteAll(); });
}
void PlayerPrefs::Save() {
    WithStore([](PrefStore& s) { s.Flush(); });
}
void PlayerPrefs::Tick(double realNow) {
    WithStore([&](PrefStore& s) { s.Tick(realNow); });
}
bool PlayerPrefs::IsPersistent() {
    return WithStore([](PrefStore& s) { return s.IsPersistent(); });
}
bool PlayerPrefs::IsReadOnly() {
    return WithStore([](PrefStore& s) { return s.IsReadOnly(); });
}

bool PlayerPrefs::Open(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) Log::Error("Prefs: cannot create {}: {}", dataDir.string(), ec.message());
    Facade& p = Prefs();
    std::lock_guard lock(p.mutex);
    p.store.reset();  // flushes the old store before the new one reads the file
    p.store = std::make_unique<PrefStore>(dataDir / kFileName);
    return p.store->IsPersistent();
}

bool PlayerPrefs::OpenReadOnly(const std::filesystem::path& dataDir) {
    Facade& p = Prefs();
    std::lock_guard lock(p.mutex);
    p.store.reset();
    p.store = std::make_unique<PrefStore>(dataDir / kFileName, true);
    return p.store->IsReadOnly();
}

bool PlayerPrefs::Close() {
    Facade& p = Prefs();
    std::lock_guard lock(p.mutex);
    const bool saved = p.store->Flush();
    p.store = std::make_unique<PrefStore>();  // the old one's own flush logs the loss
    return saved;
}

void PlayerPrefs::UseMemoryOnly() {
    Facade& p = Prefs();
    std::lock_guard lock(p.mutex);
    p.store.reset();
    p.store = std::make_unique<PrefStore>();
}

}  // namespace platform
