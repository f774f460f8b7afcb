#include "framework/core/privacy/ConsentSceneBuilder.h"

#include <string>

#include "framework/core/privacy/ConsentSceneScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace Halvorn::Core::Privacy {

namespace {
GameObject* Element(const char* name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<UIRect>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = {0, 0};
    return go;
}

Button* MakeButton(const char* name, const char* label, Transform* parent, Vec2 anchorMin, Vec2 anchorMax) {
    GameObject* go = Element(name, parent, anchorMin, anchorMax);
    go->AddComponent<Image>()->color = Color{0.18f, 0.62f, 0.32f, 1};
    auto* button = go->AddComponent<Button>();
    GameObject* caption = Element("Text", go->transform(), {0, 0}, {1, 1});
    auto* text = caption->AddComponent<Text>();
    text->text = label;
    text->color = Color::White();
    text->fontSize = 28;
    text->alignment = TextAnchor::MiddleCenter;
    return button;
}

[[maybe_unused]] const bool registered = (ConsentSceneBuilder::Register(), true);
}  // namespace

void ConsentSceneBuilder::Register() {
    SceneManager::Register(std::string(kSceneName), kBuildIndex, &BuildConsentScene);
}

void ConsentSceneBuilder::Build() {
    GameObject* canvasObject = GameObject::Create("ConsentCanvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 1;

    // Hidden until the script knows the player still has to answer.
    GameObject* window = Element("ConsentWindow", canvasObject->transform(), {0.15f, 0.15f}, {0.85f, 0.85f});
    window->AddComponent<Image>()->color = Color{0.1f, 0.1f, 0.12f, 0.95f};
    window->SetActive(false);

    GameObject* labelObject = Element("ConsentInfoLabel", window->transform(), {0.08f, 0.4f}, {0.92f, 0.9f});
    auto* label = labelObject->AddComponent<Text>();
    label->color = Color::White();
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleCenter;

    Button* accept = MakeButton("AcceptButton", "Accept", window->transform(), {0.55f, 0.1f}, {0.9f, 0.3f});
    Button* policy =
        MakeButton("PrivacyPolicyButton", "Privacy Policy", window->transform(), {0.1f, 0.1f}, {0.45f, 0.3f});

    auto* script = GameObject::Create("ConsentSceneScript")->AddComponent<ConsentSceneScript>();
    script->consentWindow = window;
    script->consentInfoLabel = label;
    accept->onClick.Add(Delegate<>::Bind<&ConsentSceneScript::AcceptLoadNextScene>(script));
    policy->onClick.Add(Delegate<>::Bind<&ConsentSceneScript::LearnMore>(script));
}

}  // namespace Halvorn::Core::Privacy
