#include "framework/fire/AutoAnalytics.h"

#include "framework/core/events/EventSystem.h"
#include "framework/fire/AnalyticsSettings.h"
#include "framework/fire/DeviceAnalytics.h"
#include "framework/fire/SceneAnalytics.h"

using namespace platform;

namespace Halvorn::Fire {

namespace {
using Core::Events::EventSystem;
using Core::Events::HalvornEvent;
const auto onFetch = EventSystem::Listener::Bind<&AutoAnalytics::OnFetch>();
}  // namespace

void AutoAnalytics::Init() {
    EventSystem::RegisterEventListener(HalvornEvent::OnRemoteConfigFechComplete, onFetch);
}

void AutoAnalytics::OnFetch(const Core::Events::EventArgs*) {
    EventSystem::UnRegisterEventListener(HalvornEvent::OnRemoteConfigFechComplete, onFetch);
    const AnalyticsSettings* settings = AnalyticsSettings::instance;
    if (!settings) return;
    if (settings->device) DeviceAnalytics::Enable();
    if (settings->scene && settings->autoLogScene) SceneAnalytics::Enable();
}

}  // namespace Halvorn::Fire
