#include "framework/fire/RemoteSettingsBase.h"

#include <charconv>
#include <exception>
#include <nlohmann/json.hpp>

#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/Services.h"

using namespace platform;

namespace Halvorn::Fire {
namespace {
// "::RemoteConfig" is the platform service. Spelled out because the
// framework's RemoteConfig component, which drives the fetches, belongs to
// this namespace and would otherwise hide it.
using Service = ::RemoteConfig;

constexpr const char* idMember = "id";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A decimal integer with optional sign and surrounding blanks, as lists are
// often typed "1, 2, 3"; anything else, or a value that does not fit, is 0.
template <typename Int>
Int ParsePiece(std::string_view piece) {
    while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
    if (!piece.empty() && piece.front() == '+') {
        piece.remove_prefix(1);
        // from_chars takes a minus but no plus; "+-1" must not read as -1.
        if (!piece.empty() && piece.front() == '-') return 0;
    }
    Int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc{} || end != piece.data() + piece.size()) return 0;
    return value;
}

template <typename Int>
std::vector<Int> SplitNumbers(char separator, std::string_view variableName) {
    try {
        const std::string text = CurrentServices().config->GetValue(variableName).stringValue;
        if (text.empty()) return {};
        std::vector<Int> numbers;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = text.find(separator, start);
            numbers.push_back(ParsePiece<Int>(std::string_view(text).substr(start, end - start)));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return numbers;
    } catch (const std::exception&) {
        return {};
    }
}
}  // namespace

const std::string& RemoteSettingsBase::ID() {
    if (id.empty()) id = std::string(ClassName());
    return id;
}

void RemoteSettingsBase::TryGetRemoteConfigValues() {
    const Service::ConfigValue value = CurrentServices().config->GetValue(ID());
    if (value.source == Service::ValueSource::DefaultValue) return;
    DeserialiseJson(value.stringValue);
}

bool RemoteSettingsBase::DeserialiseJson(std::string_view json) {
    if (json.empty()) return false;
    // Parse the whole text before touching a field: a value cut off halfway
    // must not leave the asset half overwritten.
    const SettingsJson doc =
        SettingsJson::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) return false;

    if (const auto it = doc.find(idMember); it != doc.end()) ReadSettingsValue(*it, id);
    for (const SettingsField& field : Fields()) {
        const auto it = doc.find(std::string(field.name));
        if (it != doc.end()) field.read(*this, *it);
    }
    OnUpdated.Raise();
    return true;
}

std::string RemoteSettingsBase::GetJson() const {
    SettingsJson doc = SettingsJson::object();
    WriteSettingsValue(doc[idMember], id);
    for (const SettingsField& field : Fields()) field.write(*this, doc[std::string(field.name)]);
    // Replace rather than throw on a string that is not valid UTF-8.
    return doc.dump(-1, ' ', false, SettingsJson::error_handler_t::replace);
}

std::string RemoteSettingsBase::GetString(std::string_view name) {
    return CurrentServices().config->GetValue(name).stringValue;
}

bool RemoteSettingsBase::GetBool(std::string_view name) {
    return CurrentServices().config->GetValue(name).booleanValue;
}

std::int64_t RemoteSettingsBase::GetLong(std::string_view name) {
    return CurrentServices().config->GetValue(name).longValue;
}

std::vector<std::int32_t> RemoteSettingsBase::GetIntArray(char separator, std::string_view variableName) {
    return SplitNumbers<std::int32_t>(separator, variableName);
}

std::vector<std::int64_t> RemoteSettingsBase::GetLongArray(char separator, std::string_view variableName) {
    return SplitNumbers<std::int64_t>(separator, variableName);
}

}  // namespace Halvorn::Fire
