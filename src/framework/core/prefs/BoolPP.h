// A switch kept as the int 1 (on) or 0 (off). Only 1 reads as on: an older
// build that stored 2 reads as off.
#pragma once
#include "framework/core/prefs/BasePP.h"

namespace Halvorn::Core::Utilities {

class BoolPP : public BasePP<bool> {
public:
    explicit BoolPP(std::string key) : BasePP(std::move(key)) {}
    // What Value() answers while the key is absent (false unless set).
    void SetDefaultValue(bool defaultValue) { defaultValue_ = defaultValue; }

protected:
    bool GetValueByKey(const std::string& key) override;
    void SetValueByKey(const std::string& key, const bool& value) override;
};

}  // namespace Halvorn::Core::Utilities
