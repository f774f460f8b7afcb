#include "framework/core/privacy/ConsentSceneBuilder.h"

#include <string>

#include "framework/core/privacy/ConsentSceneScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

using namespace platform;

namespace Halvorn::Core::Privacy {

namespace {
Button* MakeButton(const char* name, const char* label, Transform* parent, Vec2 anchorMin, Vec2 anchorMax) {
    GameObject* go = UiBuilder::Stretched(name, parent, anchorMin, anchorMax);
    go->AddComponent<Image>()->color = Color{0.18f, 0.62f, 0.32f, 1};
    auto* button = go->AddComponent<Button>();
    GameObject* caption = UiBuilder::Stretched("Text", go->transform(), {0, 0}, {1, 1});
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
    GameObject* canvasObject = UiBuilder::ScreenCanvas("ConsentCanvas");

    // A backdrop from the first frame: a returning player, whose answer is
    // known, sees it for a moment instead of a blank window.
    UiBuilder::Stretched("Backdrop", canvasObject->transform(), {0, 0}, {1, 1})
        ->AddComponent<Image>()
        ->color = Color{0.13f, 0.16f, 0.32f, 1};

    // Hidden until the script knows the player still has to answer.
    GameObject* window =
        UiBuilder::Stretched("ConsentWindow", canvasObject->transform(), {0.15f, 0.12f}, {0.85f, 0.88f});
    window->AddComponent<Image>()->color = Color{0.08f, 0.10f, 0.18f, 0.95f};
    window->SetActive(false);

    GameObject* titleObject =
        UiBuilder::Stretched("Title", window->transform(), {0.05f, 0.74f}, {0.95f, 0.95f});
    auto* title = titleObject->AddComponent<Text>();
    title->text = std::string(Application::productName);
    title->color = Color{1.0f, 0.82f, 0.22f, 1};
    title->fontSize = 64;
    title->fontStyle = Text::FontStyle::Bold;
    title->alignment = TextAnchor::MiddleCenter;

    GameObject* labelObject =
        UiBuilder::Stretched("ConsentInfoLabel", window->transform(), {0.08f, 0.36f}, {0.92f, 0.72f});
    auto* label = labelObject->AddComponent<Text>();
    label->color = Color::White();
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleCenter;
    label->wrap = true;  // the sentence with the product name is wider than the window

    Button* accept = MakeButton("AcceptButton", "Accept", window->transform(), {0.55f, 0.08f}, {0.9f, 0.26f});
    Button* policy = MakeButton("PrivacyPolicyButton", "Privacy Policy", window->transform(), {0.1f, 0.08f},
                                {0.45f, 0.26f});
    policy->GetComponent<Image>()->color = Color{0.32f, 0.35f, 0.44f, 1};

    auto* script = GameObject::Create("ConsentSceneScript")->AddComponent<ConsentSceneScript>();
    script->consentWindow = window;
    script->consentInfoLabel = label;
    accept->onClick.Add(Delegate<>::Bind<&ConsentSceneScript::AcceptLoadNextScene>(script));
    policy->onClick.Add(Delegate<>::Bind<&ConsentSceneScript::LearnMore>(script));
}

}  // namespace Halvorn::Core::Privacy
