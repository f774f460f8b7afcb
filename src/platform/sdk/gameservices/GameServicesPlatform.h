// The game-services SDK as the framework calls it: sign-in, the achievements
// and leaderboards screens, and reports. Every sign-in and report answers
// exactly once with a success flag, possibly on a worker thread and never
// before the call has returned; callers move the answer to the main thread
// themselves. Screens and sign-in prompts are shown from the main thread.
//
// The back end of a run is CurrentServices().gameServices (platform/sdk/Services.h).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/sdk/gameservices/ClientConfiguration.h"

namespace platform {

class GameServicesPlatform {
public:
    using Answer = std::function<void(bool success)>;

    virtual ~GameServicesPlatform() = default;

    virtual void Initialize(const ClientConfiguration& config) = 0;
    // silent: only an account known to this device, no prompt.
    virtual void Authenticate(bool silent, Answer answer) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress, Answer answer) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Answer answer) = 0;

    static inline bool DebugLogEnabled = false;
};

}  // namespace platform
