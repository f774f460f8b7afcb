#include "game/FakeLobbyLoading.h"

#include <cmath>

#include "framework/fire/settings/GameSettings.h"
#include "framework/fire/settings/TestSettings.h"
#include "game/GameState.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"

using namespace platform;

using Halvorn::Fire::Settings::GameSettings;
using Halvorn::Fire::Settings::TestSettings;

const char* LobbyPhaseText(bool connecting, int dots) {
    static const char* lobby[] = {"Creating Lobby ", "Creating Lobby .", "Creating Lobby ..",
                                  "Creating Lobby ..."};
    static const char* connect[] = {"Connecting ", "Connecting .", "Connecting ..", "Connecting ..."};
    return (connecting ? connect : lobby)[dots & 3];
}

namespace {
constexpr float kLongestLoading = 24 * 60 * 60;

Routine Phase(Ref<Text> label, bool connecting, float length, float step) {
    int d = 0;
    for (float t = 0; t < length; t += step) {
        if (label) label->text = LobbyPhaseText(connecting, d);
        if (d == 3) d = 0;  // the three-dot text wraps back to no dots, then counts up
        d = d + 1;
        co_await WaitSeconds{step};
    }
}
}  // namespace

Routine FakeLobbyLoading(Ref<Text> label, std::string sceneToLoad) {
    const float f = Random::Range(0.1f, 0.3f);  // one step length for the whole sequence
    float base = GameSettings::instance ? GameSettings::instance->GameFakeLoadingTime : 3.0f;
    // A remote value past a day (1e30, say) would keep the lobby up for good:
    // past 2^24 steps the float sum of the phase no longer moves. 0 and less
    // skip the phase, as they should.
    if (!std::isfinite(base) || base > kLongestLoading) {
        static float warned = 0;
        if (warned != base)
            Log::Warning("GameFakeLoadingTime = {} is out of range; the lobby keeps 3 s", base);
        warned = base;
        base = 3.0f;
    }
    co_await Phase(label, false, 0.4f * base, f);
    co_await Phase(label, true, 0.6f, f);
    const bool randomMap = TestSettings::instance && TestSettings::instance->RandomMapOnEachPlay;
    SceneManager::LoadScene(randomMap ? GameState::GetRandomMapName() : sceneToLoad);
}
