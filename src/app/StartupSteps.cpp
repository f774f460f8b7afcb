#include "app/StartupSteps.h"

#include <array>

#include "app/content/HouseAdTopics.h"
#include "app/looks/Looks.h"
#include "framework/core/prefs/Prefs.h"
#include "framework/core/review/InAppReviewManager.h"
#include "framework/core/utilities/DisableSoundOnAd.h"
#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/AutoAnalytics.h"
#include "match/RewardVideoButton.h"
#include "platform/system/Log.h"
#include "progression/heroes/HeroTemplates.h"

using namespace platform;

namespace {
// Why this order:
// - the main-thread queue first: SDK workers may post to it from the moment
//   any back end starts;
// - the ad-sound guard and the analytics auto-start only listen on the bus, so
//   they come before the first event can be raised;
// - the app-lifecycle counters count this start before any scene reads them;
// - the review manager only arranges to be created with the first scene;
// - then content: the looks before the heroes' stand-in templates (which leave
//   the model names to them), then the hand-overs across layers: the daily
//   reward to the reward button, what was just played to the house ads.
constexpr std::array kSteps{
    StartupStep{"MainThreadQueue", &Halvorn::Core::Utilities::MainThreadQueue::Init},
    StartupStep{"DisableSoundOnAd", &Halvorn::Core::Utilities::DisableSoundOnAd::Init},
    StartupStep{"AutoAnalytics", &Halvorn::Fire::AutoAnalytics::Init},
    StartupStep{"AppLifecycleCounters", &Halvorn::Core::Utilities::Prefs::InitTimes},
    StartupStep{"InAppReviewManager", &Halvorn::Core::InAppReview::InAppReviewManager::Init},
    StartupStep{"Looks", &Looks::Install},
    StartupStep{"HeroTemplates", &HeroTemplates::RegisterAll},
    StartupStep{"DailyRewardHandOver", &RewardVideoButton::InstallDailyRewardHandOver},
    StartupStep{"HouseAdTopics", &InstallHouseAdTopics},
};

bool ran = false;
}  // namespace

std::span<const StartupStep> StartupSteps() { return kSteps; }

void RunStartupSteps() {
    if (ran) return;
    ran = true;
    int place = 1;
    for (const StartupStep& step : kSteps) {
        Log::Debug(fmt::format("start-up {}: {}", place++, step.name));
        step.run();
    }
}

void ResetStartupStepsForTests() { ran = false; }
