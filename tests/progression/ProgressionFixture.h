// A clean engine, an empty in-memory preference store and fresh statistics
// for every progression test.
#pragma once
#include <string>
#include <string_view>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/system/Log.h"
#include "progression/stats/GamePlayDataCollector.h"
#include "support/EngineFixture.h"

class ProgressionFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GamePlayDataCollector::ResetStore();
        Log::ClearRecent();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        GamePlayDataCollector::ResetStore();
    }

    static bool Logged(std::string_view text, Log::Level level = Log::Level::Error) {
        for (const auto& line : Log::RecentLines())
            if (line.level == level && line.message.find(text) != std::string::npos) return true;
        return false;
    }
};
