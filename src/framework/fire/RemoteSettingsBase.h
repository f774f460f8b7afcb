// A settings asset: a group of tunable values that ship with built-in values
// and that remote configuration may overwrite while the game runs. Readers
// always read the current fields, so a change applies from the next read.
//
// The remote value of an asset is a JSON object stored under the asset's ID.
// Members that name a field overwrite it, fields without a member keep their
// value, unknown members are ignored, and a member of the wrong type leaves
// its field alone without spoiling the rest. Settings JSON is outside input:
// nothing here throws on it.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/fire/SettingsField.h"
#include "platform/engine/CallbackList.h"

namespace Halvorn::Fire {

class RemoteSettingsBase {
public:
    // The remote key; when empty, ID() fills it with the short class name.
    // Serialised like the other fields, so a remote value may rename it.
    std::string id;

    // Raised after remote values were written into this asset.
    platform::CallbackList<> OnUpdated;

    virtual ~RemoteSettingsBase() = default;
    RemoteSettingsBase(const RemoteSettingsBase&) = delete;
    RemoteSettingsBase& operator=(const RemoteSettingsBase&) = delete;

    const std::string& ID();

    // Makes this asset its class's instance (with the values it holds now).
    virtual void Init() = 0;
    // Applies the remote values; settings classes then make this their instance.
    virtual void Setup() { TryGetRemoteConfigValues(); }
    // For A/B-test assets; nothing calls it yet.
    virtual void InitTest() {}

    // Reads the value under ID() and applies it unless it is only the in-app
    // default, which the built-in values already stand for.
    void TryGetRemoteConfigValues();

    // Applies a JSON object by the overwrite rule and raises OnUpdated.
    // Empty, malformed or non-object text changes nothing, raises nothing and
    // answers false.
    bool DeserialiseJson(std::string_view json);
    // Every serialised field ("id" first, then the table's order).
    std::string GetJson() const;

    // The short class name, without namespace.
    virtual std::string_view ClassName() const = 0;

    // Typed readers of single remote values, in the service's own readings.
    static std::string GetString(std::string_view name);
    static bool GetBool(std::string_view name);
    static std::int64_t GetLong(std::string_view name);
    // Splits the string value at every separator; empty pieces stay and every
    // piece that is not a decimal integer (or does not fit) reads as 0.
    // A missing or empty value, or any failure, gives an empty array.
    static std::vector<std::int32_t> GetIntArray(char separator, std::string_view variableName);
    static std::vector<std::int64_t> GetLongArray(char separator, std::string_view variableName);

protected:
    RemoteSettingsBase() = default;

    // The serialised fields besides "id", declared once per class.
    virtual std::span<const SettingsField> Fields() const = 0;
};

}  // namespace Halvorn::Fire
