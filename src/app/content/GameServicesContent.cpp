#include "app/content/GameServicesContent.h"

#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/gameservices/GameServices.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiBuilder.h"
#include "progression/achievements/GPGVisualDebugger.h"
#include "progression/achievements/GamePlayAchievementsController.h"
#include "progression/achievements/GpgController.h"

using namespace platform;

using Halvorn::Core::Utilities::MainThreadQueue;
using Halvorn::PlayGamesServices::GameServices;

namespace {
// The debug log's panel: hidden, top right, over the game.
void AddDebugView(GameObject* owner) {
    GameObject* canvas = GameObject::Create("GPGVisualDebuggerCanvas", owner->transform());
    canvas->AddComponent<Canvas>()->sortingOrder = 900;
    GameObject* view = UiBuilder::Stretched("View", canvas->transform(), {0.6f, 0.5f}, {0.99f, 0.99f});
    view->AddComponent<Image>()->color = Color{0, 0, 0, 0.75f};
    GameObject* label = GameObject::Create("Text", view->transform());
    label->AddComponent<UIRect>()->Stretch();
    auto* text = label->AddComponent<Text>();
    text->color = Color::White();
    text->fontSize = 14;
    auto* debugger = owner->AddComponent<GPGVisualDebugger>();
    debugger->text = text;
    debugger->view = view;
}
}  // namespace

GameObject* GameServicesContent::CreatePersistent() {
    Engine::ConstructionScope scope;
    GameObject* go = GameObject::Create("GameServices");
    go->AddComponent<GameServices>();
    const GamePlayAchievements table = GamePlayAchievements::LoadDefault();
    go->AddComponent<GpgController>()->allAchievementsIds = table.AllIds();
    go->AddComponent<GamePlayAchievementsController>()->data = table;
    AddDebugView(go);
    GameObject::DontDestroyOnLoad(go);
    return go;
}

void GameServicesContent::Settle(const std::function<void()>& waitForAnswer) {
    if (auto* achievements = GamePlayAchievementsController::Instance()) achievements->RunPendingMenuChecks();
    // Each answer sends the next queued report, which takes the service's
    // latency again: up to a few thousand waits for it.
    for (int wait = 0; wait < 5000 && !GameServices::Idle();) {
        if (MainThreadQueue::RunNext()) continue;
        waitForAnswer();
        ++wait;
    }
    if (!GameServices::Idle()) Log::Warning("game services: reports still waiting at exit");
}
