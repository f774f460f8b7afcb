#include "progression/stats/DataPrefs.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

namespace {
void Increment(const std::string& key) {
    const int n = PlayerPrefs::GetInt(key, 0);
    PlayerPrefs::SetInt(key, static_cast<int>(static_cast<unsigned>(n) + 1u));
}
}  // namespace

void DataPrefs::OnEnemyEaten(DinoType dinoType) {
    Increment(std::string(kEnemyEatenPrefix) + ToString(dinoType));
}
void DataPrefs::ObjectEaten(ObjectType objectType) {
    Increment(std::string(kObjectEatenPrefix) + ToString(objectType));
}
