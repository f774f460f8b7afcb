#include "framework/gameservices/GameServices.h"

#include <deque>
#include <variant>

#include "framework/core/events/EventSystem.h"
#include "framework/core/events/OnGPGAchievementUnlockEventArgs.h"
#include "framework/core/events/OnGPGAchievementUpdateEventArgs.h"
#include "framework/core/events/OnGPGLeaderboardUpdateEventArgs.h"
#include "framework/core/events/OnGPGLoginStatusChangeEventArgs.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/gameservices/GameServicesPlatform.h"
#include "platform/system/Application.h"

using namespace platform;

namespace Halvorn::PlayGamesServices {

using Core::Events::EventSystem;
using Core::Events::HalvornEvent;
using Core::Utilities::MainThreadQueue;

struct GameServices::Request {
    struct Achievement {
        std::string id;
        double progress;
        bool unlockOnce;
        bool skipLoginStatusCheck;
    };
    struct Score {
        std::string id;
        std::int64_t value;
    };
    std::variant<Achievement, Score> what;
    ResultCallback callback;
};

std::deque<GameServices::Request>& GameServices::Queue() {
    static std::deque<Request> queue;
    return queue;
}

namespace {
// Until the facade has started, the game has no game services.
GameServicesPlatform* Platform() { return GameServices::Active() ? CurrentServices().gameServices : nullptr; }

// The platform's answer, moved to the main thread: the queue moves on, then
// the caller hears how its report went.
GameServicesPlatform::Answer OnMainThread(std::function<void(bool)> handler) {
    return [handler = std::move(handler)](bool success) {
        MainThreadQueue::Enqueue([handler, success] { handler(success); });
    };
}
}  // namespace

bool GameServices::IsAuthenticated() { return Platform() && Platform()->IsAuthenticated(); }

void GameServices::Start() {
    const ClientConfiguration config = ClientConfiguration::Default();
    if (Application::isDevelopmentBuild) GameServicesPlatform::DebugLogEnabled = true;
    CurrentServices().gameServices->Initialize(config);
    Activate();
    if (gpg_silent_auth_on || PlayerPrefs::HasKey(kLoginSuccessKey))
        Platform()->Authenticate(true, OnMainThread(&SilentSignInHandler));
}

void GameServices::OpenAchievements() {
    if (!Platform()) return;
    if (IsAuthenticated()) {
        Platform()->ShowAchievementsUI();
        return;
    }
    // The answer only enqueues, which any thread may do.
    Platform()->Authenticate(false, [](bool success) { InteractiveSignInHandler(success, true); });
}

void GameServices::OpenLeaderboard() {
    if (!Platform()) return;
    if (IsAuthenticated()) {
        Platform()->ShowLeaderboardUI();
        return;
    }
    Platform()->Authenticate(false, [](bool success) { InteractiveSignInHandler(success, false); });
}

void GameServices::HandleFirstLogin() {
    if (PlayerPrefs::HasKey(kFirstLoginKey)) return;
    OnFirstLoginSuccess.Raise();
    EventSystem::CallEvent(HalvornEvent::OnGPGFirstLoginSuccess);
}

void GameServices::AnnounceLoginStatus(bool success) {
    OnLoginStatusChange.Raise(success);
    const Core::Events::OnGPGLoginStatusChangeEventArgs args(success);
    EventSystem::CallEvent(HalvornEvent::OnGPGLoginStatusChange, &args);
}

void GameServices::SilentSignInHandler(bool success) {
    if (success) {
        HandleFirstLogin();
        PlayerPrefs::SetInt(kLoginSuccessKey, 1);
    }
    AnnounceLoginStatus(success);
}

void GameServices::InteractiveSignInHandler(bool success, bool achievements) {
    if (success)
        MainThreadQueue::Enqueue([achievements] {
            HandleFirstLogin();
            PlayerPrefs::SetInt(kLoginSuccessKey, 1);
            MainThreadQueue::Schedule(kScreenDelay, [achievements] {
                if (!Platform()) return;
                if (achievements)
                    Platform()->ShowAchievementsUI();
                else
                    Platform()->ShowLeaderboardUI();
            });
        });
    MainThreadQueue::Enqueue([success] { AnnounceLoginStatus(success); });
}

void GameServices::UpdateAchievement(const std::string& achievementID, double progress,
                                     ResultCallback callback, bool unlockOnce, bool skipLoginStatusCheck) {
    Submit({Request::Achievement{achievementID, progress, unlockOnce, skipLoginStatusCheck},
            std::move(callback)});
}

void GameServices::UnlockAchievement(const std::string& achievementID, ResultCallback callback,
                                     bool unlockOnce, bool skipLoginStatusCheck) {
    UpdateAchievement(achievementID, 100.0, std::move(callback), unlockOnce, skipLoginStatusCheck);
}

void GameServices::UpdateLeaderboard(const std::string& leaderboardID, std::int64_t value,
                                     ResultCallback callback) {
    Submit({Request::Score{leaderboardID, value}, std::move(callback)});
}

void GameServices::Submit(Request request) {
    if (awaitingCallback) {
        Queue().push_back(std::move(request));
        return;
    }
    Send(request);
}

// Everything of a report after the queue check. False when the request was
// dropped, which sends nothing and so will get no answer.
bool GameServices::Send(const Request& request) {
    // The guards are written before the platform answers and a rejection
    // leaves them: the game never sends a rejected report again (a back end
    // may retry inside, before its one answer).
    auto answerWith = [callback = request.callback] {
        return OnMainThread([callback](bool success) {
            Complete();
            if (callback) callback(success);
        });
    };

    if (const auto* a = std::get_if<Request::Achievement>(&request.what)) {
        if (!a->skipLoginStatusCheck && !IsAuthenticated()) return false;
        if (!Platform()) return false;
        if (a->unlockOnce) {
            const std::string key = std::string(kUnlockOncePrefix) + a->id;
            if (PlayerPrefs::HasKey(key)) return false;
            PlayerPrefs::SetString(key, a->id);
        }
        if (a->progress != 100.0) {
            OnAchievementUpdate.Raise(a->id, a->progress);
            const Core::Events::OnGPGAchievementUpdateEventArgs args(a->id, a->progress);
            EventSystem::CallEvent(HalvornEvent::OnGPGAchievementUpdate, &args);
        } else {
            OnAchievementUnlocked.Raise(a->id);
            const Core::Events::OnGPGAchievementUnlockEventArgs args(a->id);
            EventSystem::CallEvent(HalvornEvent::OnGPGAchievementUnlock, &args);
        }
        awaitingCallback = true;
        Platform()->ReportProgress(a->id, a->progress, answerWith());
        return true;
    }

    const auto& s = std::get<Request::Score>(request.what);
    if (!IsAuthenticated()) return false;
    const std::string key = std::string(kLeaderboardPrefix) + s.id;
    const std::int64_t best = PlayerPrefs::GetInt(key, 0);
    if (s.value <= best) return false;
    // The store keeps 32 bits; the comparison above used the full value.
    const int stored = static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(s.value)));
    PlayerPrefs::SetInt(key, stored);
    PlayerPrefs::Save();
    OnLeaderboardUpdate.Raise(s.id, s.value);
    const Core::Events::OnGPGLeaderboardUpdateEventArgs args(s.id, s.value);
    EventSystem::CallEvent(HalvornEvent::OnGPGLeaderboardUpdate, &args);
    awaitingCallback = true;
    Platform()->ReportScore(s.id, s.value, answerWith());
    return true;
}

void GameServices::Complete() {
    if (!awaitingCallback) return;
    // A queued request that is dropped gets no answer to move the queue on,
    // so the next one is tried at once.
    while (!Queue().empty()) {
        Request next = std::move(Queue().front());
        Queue().pop_front();
        if (Send(next)) return;
    }
    awaitingCallback = false;
}

std::size_t GameServices::QueuedCount() { return Queue().size(); }

bool GameServices::Idle() { return !awaitingCallback && Queue().empty(); }

void GameServices::ResetForTests() {
    active_ = false;
    gpg_silent_auth_on = false;
    OnFirstLoginSuccess.Clear();
    OnLoginStatusChange.Clear();
    OnAchievementUnlocked.Clear();
    OnAchievementUpdate.Clear();
    OnLeaderboardUpdate.Clear();
    awaitingCallback = false;
    Queue().clear();
}

}  // namespace Halvorn::PlayGamesServices
