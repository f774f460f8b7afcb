// One preference key with a typed value, cached after the first read or
// write. Each wrapper object has its own cache: two wrappers of one key do not
// see each other's writes, so keep one per key. Writing does not flush the
// store; it commits on its own within a second.
#pragma once
#include <string>
#include <utility>

#include "platform/prefs/PlayerPrefs.h"

namespace Halvorn::Core::Utilities {

template <typename T>
class BasePP {
public:
    virtual ~BasePP() = default;

    T Value() {
        if (!isCached_) {
            cachedValue_ = platform::PlayerPrefs::HasKey(key_) ? GetValueByKey(key_) : defaultValue_;
            isCached_ = true;
        }
        return cachedValue_;
    }

    void SetValue(T value) {
        SetValueByKey(key_, value);
        cachedValue_ = std::move(value);
        isCached_ = true;
    }

    const std::string& key() const { return key_; }

protected:
    explicit BasePP(std::string key) : key_(std::move(key)) {}

    virtual T GetValueByKey(const std::string& key) = 0;
    virtual void SetValueByKey(const std::string& key, const T& value) = 0;

    T defaultValue_{};

private:
    std::string key_;
    bool isCached_ = false;
    T cachedValue_{};
};

}  // namespace Halvorn::Core::Utilities
