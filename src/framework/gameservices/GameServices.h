// The game's door to the game-services platform: sign-in, the achievements
// and leaderboards screens, and achievement and score reports.
//
// The component's first frame starts the SDK and, for a player who signed in
// before, signs in silently; everything else is static. Reports go out one at
// a time: while one waits for the platform's answer, later ones wait in a
// queue, and each answer sends the next. Guarded unlocks go out once per
// install ("UnlockOnce_" + id), and a score only when it beats the best
// already sent for its leaderboard ("Halvorn.GPG_Leaderboard_" + id).
// Outcomes are announced through the static lists below and the bus. The
// guards are written before the platform answers; a report the platform
// rejects keeps them and is not sent again.
//
// The platform answers on its own thread; every answer is moved to the main
// thread (MainThreadQueue) before it touches the queue, the bus or the prefs.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace Halvorn::PlayGamesServices {

class GameServices : public platform::Component {
public:
    static constexpr std::string_view kLoginSuccessKey = "GPGLoginSuccessfull";
    static constexpr std::string_view kFirstLoginKey = "FirstLogin";
    static constexpr std::string_view kUnlockOncePrefix = "UnlockOnce_";
    static constexpr std::string_view kLeaderboardPrefix = "Halvorn.GPG_Leaderboard_";
    // How long after an interactive sign-in the asked-for screen opens.
    static constexpr float kScreenDelay = 0.5f;

    using ResultCallback = std::function<void(bool success)>;

    // Sign in silently at start even without an earlier sign-in.
    static inline bool gpg_silent_auth_on = false;

    static inline platform::CallbackList<> OnFirstLoginSuccess;
    static inline platform::CallbackList<bool> OnLoginStatusChange;
    static inline platform::CallbackList<const std::string&> OnAchievementUnlocked;
    static inline platform::CallbackList<const std::string&, double> OnAchievementUpdate;
    static inline platform::CallbackList<const std::string&, std::int64_t> OnLeaderboardUpdate;

    static inline bool awaitingCallback = false;

    static bool IsAuthenticated();
    // Shows the screen when signed in; otherwise signs in first (interactive)
    // and opens the screen half a second after a successful sign-in.
    static void OpenAchievements();
    static void OpenLeaderboard();

    // progress in percent; 100 unlocks.
    static void UpdateAchievement(const std::string& achievementID, double progress,
                                  ResultCallback callback = {}, bool unlockOnce = false,
                                  bool skipLoginStatusCheck = false);
    static void UnlockAchievement(const std::string& achievementID, ResultCallback callback = {},
                                  bool unlockOnce = false, bool skipLoginStatusCheck = false);
    static void UpdateLeaderboard(const std::string& leaderboardID, std::int64_t value,
                                  ResultCallback callback = {});

    // Requests waiting behind the one in flight.
    static std::size_t QueuedCount();
    // Nothing in flight and nothing queued.
    static bool Idle();

    // Back to a fresh process's state: lists, flags and queue (tests).
    static void ResetForTests();

    // Makes the installed back end the game's platform (Start does); before
    // that every call is a no-op.
    static void Activate() { active_ = true; }
    static bool Active() { return active_; }

protected:
    void Start() override;

private:
    static inline bool active_ = false;
    struct Request;
    static std::deque<Request>& Queue();  // the requests behind the one in flight
    static void Submit(Request request);
    static bool Send(const Request& request);
    static void Complete();
    static void SilentSignInHandler(bool success);
    static void InteractiveSignInHandler(bool success, bool achievements);
    static void HandleFirstLogin();
    static void AnnounceLoginStatus(bool success);
};

}  // namespace Halvorn::PlayGamesServices
