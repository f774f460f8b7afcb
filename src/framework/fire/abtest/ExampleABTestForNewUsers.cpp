#include "framework/fire/abtest/ExampleABTestForNewUsers.h"

using Halvorn::Fire::SettingsField;

std::span<const SettingsField> ExampleABTestForNewUsers::Fields() const {
    using S = ExampleABTestForNewUsers;
    static constexpr SettingsField fields[] = {
        SettingsField::Of<&S::default_val1>("default_val1"),
        SettingsField::Of<&S::val1>("val1"),
        SettingsField::Of<&S::EnrollUsersFromEpochTime>("EnrollUsersFromEpochTime"),
        SettingsField::Of<&S::TestActivationEventName>("TestActivationEventName"),
    };
    return fields;
}
