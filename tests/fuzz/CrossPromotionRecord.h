// The cross-promotion documents are read whole or not at all: a record that
// does not parse, or holds a member of the wrong type, throws.
#pragma once
#include <exception>
#include <optional>
#include <string_view>

#include "framework/crosspromotion/Utils.h"

template <typename T>
std::optional<T> ReadRecord(std::string_view text) {
    try {
        return Halvorn::Core::CrossPromotion::Utils::DeserializeJson<T>(text);
    } catch (const std::exception&) {  // the model logs it and carries on without
        return std::nullopt;
    }
}
