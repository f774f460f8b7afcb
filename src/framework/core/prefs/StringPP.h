// A text preference; an absent key reads as empty text.
#pragma once
#include "framework/core/prefs/BasePP.h"

namespace Halvorn::Core::Utilities {

class StringPP : public BasePP<std::string> {
public:
    explicit StringPP(std::string key) : BasePP(std::move(key)) {}

protected:
    std::string GetValueByKey(const std::string& key) override;
    void SetValueByKey(const std::string& key, const std::string& value) override;
};

}  // namespace Halvorn::Core::Utilities
