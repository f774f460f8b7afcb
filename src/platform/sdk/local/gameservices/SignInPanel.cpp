/*
 * Shows the sign-in prompt and carries the player's decision back through one callback. Both
 * buttons and Esc pass through Choose to Answer, which uses the callback up; OnDestroy calls
 * Answer too, and gets no second reply out of a prompt already answered.
 */
#include "platform/sdk/local/gameservices/SignInPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/sdk/local/gameservices/ServicePanel.h"
#include "platform/sdk/local/gameservices/ServiceUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {

SignInPanel* SignInPanel::Show(const std::string& displayName, Choice onChoice) {
    Engine::ConstructionScope scope;
    ServicePanel* panel = ServiceUi::Overlay(kObjectName);
    auto* prompt = panel->gameObject()->AddComponent<SignInPanel>();
    // The callback must not be empty: Choose would then return early, and neither the buttons nor
    // Esc would close the prompt.
    prompt->onChoice_ = std::move(onChoice);
    panel->onEscape = [prompt] { prompt->Cancel(); };

    Transform* card =
        ServiceUi::Card(ServiceUi::Content(*panel), {0.33f, 0.34f}, {0.67f, 0.66f})->transform();
    ServiceUi::Label("Title", card, {0.08f, 0.72f}, {0.92f, 0.92f}, "Sign in as", 26,
                     TextAnchor::MiddleCenter, ServiceUi::kMuted);
    auto* name = ServiceUi::Label("Name", card, {0.08f, 0.45f}, {0.92f, 0.72f}, displayName, 40,
                                  TextAnchor::MiddleCenter);
    name->fontStyle = Text::FontStyle::Bold;
    Button* cancel = ServiceUi::MakeButton("Cancel", "Cancel", card, {0.08f, 0.1f}, {0.46f, 0.32f});
    Button* ok = ServiceUi::MakeButton("OK", "OK", card, {0.54f, 0.1f}, {0.92f, 0.32f});
    cancel->onClick.Add(Delegate<>::Bind<&SignInPanel::Cancel>(prompt));
    ok->onClick.Add(Delegate<>::Bind<&SignInPanel::Accept>(prompt));
    return prompt;
}

void SignInPanel::Choose(bool accepted) {
    if (!Answer(accepted)) return;
    if (auto* panel = GetComponent<ServicePanel>()) panel->Close();
}

bool SignInPanel::Answer(bool accepted) {
    if (!onChoice_) return false;
    // Moved out and cleared before the call, so a callback that leads back here finds nothing left
    // to run, and the callable stays alive until it returns.
    const Choice choice = std::move(onChoice_);
    onChoice_ = nullptr;
    choice(accepted);
    return true;
}

void SignInPanel::OnDestroy() { Answer(false); }

}  // namespace platform
