#include "progression/difficulty/Difficulty.h"

#include <algorithm>
#include <array>

#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

namespace {
constexpr std::array<std::string_view, 4> kNames{"easy", "normal", "hard", "adaptive"};

int Bounded(int level) { return std::clamp(level, Difficulty::kLowest, Difficulty::kHighest); }
}  // namespace

Difficulty::Setting Difficulty::setting() {
    if (overridden_) return override_;
    const int stored = PlayerPrefs::GetInt(kSettingKey, static_cast<int>(Setting::Adaptive));
    if (stored < 0 || stored > static_cast<int>(Setting::Adaptive)) return Setting::Adaptive;
    return static_cast<Setting>(stored);
}

void Difficulty::setSetting(Setting s) { PlayerPrefs::SetInt(kSettingKey, static_cast<int>(s)); }

void Difficulty::OverrideSetting(Setting s) {
    overridden_ = true;
    override_ = s;
}

void Difficulty::ClearOverride() { overridden_ = false; }

int Difficulty::AdaptiveLevel() { return Bounded(PlayerPrefs::GetInt(kLevelKey, kFirstLevel)); }

int Difficulty::Level() {
    switch (setting()) {
        case Setting::Easy:
            return kEasy;
        case Setting::Normal:
            return kNormal;
        case Setting::Hard:
            return kHard;
        case Setting::Adaptive:
            break;
    }
    return AdaptiveLevel();
}

int Difficulty::Step(bool eaten, int place, int players) {
    if (eaten) return -2;
    if (place <= 0 || players <= 0) return 0;
    if (place == 1) return 2;
    // The top half counts as doing well; the bottom half eases.
    return 2 * place <= players ? 1 : -1;
}

void Difficulty::Record(bool eaten, int place, int players) {
    if (setting() != Setting::Adaptive) return;
    PlayerPrefs::SetInt(kLevelKey, Bounded(AdaptiveLevel() + Step(eaten, place, players)));
}

std::string Difficulty::Name(Setting s) { return std::string(kNames[static_cast<std::size_t>(s)]); }

bool Difficulty::Parse(std::string_view text, Setting& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (text == kNames[i]) {
            out = static_cast<Setting>(i);
            return true;
        }
    return false;
}
