#include "framework/fire/abtest/ExampleABTestForNewUsers.h"

#include "framework/core/prefs/Prefs.h"
#include "framework/fire/Analytics.h"

using namespace platform;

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

void ExampleABTestForNewUsers::InitTest() {
    if (EnrollUsersFromEpochTime == 0) return;
    using Halvorn::Core::Utilities::Prefs;
    const double firstOpen = static_cast<double>(Prefs::ToEpochTime(Prefs::FirstOpenTime()));
    if (EnrollUsersFromEpochTime < firstOpen)
        SetTest();
    else
        SetDefault();
}

void ExampleABTestForNewUsers::SetTest() { Halvorn::Fire::Analytics::LogEvent(TestActivationEventName); }

void ExampleABTestForNewUsers::SetDefault() { val1 = default_val1; }
