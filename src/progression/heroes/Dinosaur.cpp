#include "progression/heroes/Dinosaur.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/prefs/PlayerPrefs.h"
#include "progression/stats/GamePlayDataCollector.h"

using namespace platform;

namespace {
const GamePlayData::Data* RecordOf(DinoType hero) {
    return GamePlayDataCollector::gamePlayData().playerData.Find(hero);
}
}  // namespace

bool Dinosaur::IsDinosaurUnlocked() const { return PlayerPrefs::HasKey(name()); }

int Dinosaur::lastUsedSkin() const {
    return PlayerPrefs::GetInt(name() + std::string(kLastUsedSkinSuffix), 0);
}
void Dinosaur::setLastUsedSkin(int skin) const {
    PlayerPrefs::SetInt(name() + std::string(kLastUsedSkinSuffix), skin);
}

std::string Dinosaur::SkinKey(int skinIdx) const {
    std::string lower = name();
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return fmt::format("grimlet.{}.skin{}", lower, skinIdx);
}

bool Dinosaur::IsSkinLocked(int skinIdx) const {
    if (skinIdx == 0 || skinIdx == 4) return false;
    const std::string key = SkinKey(skinIdx);
    if (!PlayerPrefs::HasKey(key)) CheckIfSkinIsLockedBasedOnUnlockConditions(skinIdx, key);
    return !PlayerPrefs::HasKey(key);
}

void Dinosaur::CheckIfSkinIsLockedBasedOnUnlockConditions(int skinIdx, const std::string& key) const {
    const GamePlayData::Data* d = RecordOf(type);
    if (!d) return;
    bool met = false;
    switch (skinIdx) {
        case 1:
            met = d->totalEnemiesKilledByThisHero >= skin1Target;
            break;
        case 2:
            if (const auto* own = d->enemiesKilledByType.Find(type)) met = *own >= skin2Target;
            break;
        case 3:
            met = d->gamesPlayedOnAnyMapAndAnyMode >= skin3Target;
            break;
        default:
            break;
    }
    if (met) PlayerPrefs::SetString(key, "true");
}

std::string Dinosaur::GetUnlockTextForSkin(int skinIdx) const {
    const GamePlayData::Data* d = RecordOf(type);
    switch (skinIdx) {
        case 1: {
            const std::int32_t n = d ? d->totalEnemiesKilledByThisHero : 0;
            if (d && n < skin1Target) return fmt::format("Eat {}/{} enemies", n, skin1Target);
            return fmt::format("Eat {} enemies", skin1Target);
        }
        case 2: {
            const std::int32_t* own = d ? d->enemiesKilledByType.Find(type) : nullptr;
            const std::int32_t n = own ? *own : 0;
            if (d && n < skin2Target) return fmt::format("Eat {}/{} other {}", n, skin2Target, name());
            return fmt::format("Eat {} other {}", skin2Target, name());
        }
        case 3: {
            const std::int32_t n = d ? d->gamesPlayedOnAnyMapAndAnyMode : 0;
            if (d && n < skin3Target) return fmt::format("Play as {} {}/{} games", name(), n, skin3Target);
            return fmt::format("Play as {} {} games", name(), skin3Target);
        }
        default:
            return {};
    }
}
