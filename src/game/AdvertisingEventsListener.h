// Where interstitials appear: at a match's loading, completion or failure,
// each when its placement switch in the advertising settings is on (read at
// the moment, so remote values apply from the next match end). No spacing in
// time applies: a loaded interstitial is shown at every switched-on moment.
#pragma once
#include <cstdint>

#include "game/GameEventsListener.h"

namespace qendo {

class AdvertisingEventsListener : public GameEventsListener {
public:
    static constexpr const char* kMissionsPlayedKey = "ads_missions_played";
    enum class MissionStatus : std::int32_t { Complete = 0, Failed = 1 };

    // Kept for a rule that would space interstitials over several matches;
    // nothing changes it, and it is written back as it was read.
    std::int32_t MissionsPlayed = 0;

    static bool CanShowOnMissionLoading();
    static bool CanShowOnMissionComplete();
    static bool CanShowOnMissionFailed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelLoading() override;
    void OnLevelCompleted() override;
    void OnLevelFailed() override;
};

}  // namespace qendo
