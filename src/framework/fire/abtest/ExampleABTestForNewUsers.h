// The pattern for an A/B test that only enrols players who installed after a
// given moment: the remote value sets the enrolment time and the two values.
// InitTest enrols a device first opened after EnrollUsersFromEpochTime (and
// logs TestActivationEventName); any other device gets default_val1.
// Nothing calls it yet.
#pragma once
#include <cstdint>
#include <string>

#include "framework/fire/RemoteSettings.h"

class ExampleABTestForNewUsers : public Halvorn::Fire::RemoteSettings<ExampleABTestForNewUsers> {
public:
    std::int32_t default_val1 = 0;  // what val1 falls back to outside the test
    std::int32_t val1 = 0;
    double EnrollUsersFromEpochTime = 0.0;                        // seconds since 1970-01-01 UTC; 0 = no test
    std::string TestActivationEventName = "MenuButtonOrderTest";  // analytics event logged on enrolment

    std::string_view ClassName() const override { return "ExampleABTestForNewUsers"; }
    void InitTest() override;
    void SetTest();
    void SetDefault();

protected:
    std::span<const Halvorn::Fire::SettingsField> Fields() const override;
};
