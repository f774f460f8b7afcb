// One serialised field of a settings asset: its JSON member name and how to
// reach the member. Each settings class lists its fields once, as a table of
//     SettingsField::Of<&GameSettings::GameTime>("GameTime"),
// and RemoteSettingsBase reads and writes JSON by walking that table, so no
// class carries its own parsing code.
#pragma once
#include <string_view>

#include "framework/fire/SettingsValue.h"

namespace Halvorn::Fire {

class RemoteSettingsBase;

namespace Detail {
template <auto Member>
struct MemberOf;
template <typename Class, typename Type, Type Class::*Member>
struct MemberOf<Member> {
    using ClassType = Class;
    using ValueType = Type;
};
}  // namespace Detail

struct SettingsField {
    std::string_view name;
    // False when the value has the wrong type; the field is then untouched.
    bool (*read)(RemoteSettingsBase& asset, const SettingsJson& value);
    void (*write)(const RemoteSettingsBase& asset, SettingsJson& out);

    template <auto Member>
    static constexpr SettingsField Of(std::string_view name) {
        using Class = typename Detail::MemberOf<Member>::ClassType;
        static_assert(std::is_base_of_v<RemoteSettingsBase, Class>, "fields belong to settings assets");
        // The table of a class is only ever walked for an asset of that class,
        // so the downcasts below always hold.
        return SettingsField{
            name,
            [](RemoteSettingsBase& asset, const SettingsJson& value) {
                return ReadSettingsValue(value, static_cast<Class&>(asset).*Member);
            },
            [](const RemoteSettingsBase& asset, SettingsJson& out) {
                WriteSettingsValue(out, static_cast<const Class&>(asset).*Member);
            },
        };
    }
};

}  // namespace Halvorn::Fire
