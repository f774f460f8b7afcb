// A clean engine, an empty in-memory preference store and fresh statistics
// for every progression test.
#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/DateTime.h"
#include "platform/system/Log.h"
#include "progression/stats/GamePlayDataCollector.h"
#include "support/EngineFixture.h"

class ProgressionFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GamePlayDataCollector::ResetStore();
        platform::Log::ClearRecent();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        GamePlayDataCollector::ResetStore();
        platform::PlayerPrefs::UseMemoryOnly();
        platform::DateTime::SetNowOverride(std::nullopt);
        platform::DateTime::SetOffsetOverride(std::nullopt);
    }

    // Fixes the clock at a local wall time in a time zone `offsetHours` from UTC.
    static void PinClock(int y, int mo, int d, int h, int offsetHours) {
        platform::DateTime::SetOffsetOverride(std::chrono::hours(offsetHours));
        platform::DateTime::SetNowOverride(
            platform::DateTime::FromParts(y, mo, d, h, 0, 0, platform::DateTimeKind::Utc)
                ->AddSeconds(-3600.0 * offsetHours));
    }

    static bool Logged(std::string_view text, platform::Log::Level level = platform::Log::Level::Error) {
        for (const auto& line : platform::Log::RecentLines())
            if (line.level == level && line.message.find(text) != std::string::npos) return true;
        return false;
    }
};
