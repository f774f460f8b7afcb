#include "progression/achievements/GPGVisualDebugger.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"

using namespace platform;

void GPGVisualDebugger::Awake() {
    if (GameObject* v = view.get()) v->SetActive(false);
    instance_ = this;
    GameObject::DontDestroyOnLoad(gameObject());
    Application::sleepTimeout = Application::NeverSleep;
}

void GPGVisualDebugger::Update() {
    if (Application::isDevelopmentBuild && Input::GetKeyDown(kToggleKey)) ToggleView();
}

void GPGVisualDebugger::Log2(std::string_view msg) {
    if (!stringBuilder_) stringBuilder_.emplace();
    stringBuilder_->append(msg);
    stringBuilder_->push_back('\n');
    Refresh();
}

void GPGVisualDebugger::Clear() {
    if (stringBuilder_) stringBuilder_->clear();
    Refresh();
}

void GPGVisualDebugger::ToggleView() {
    if (GameObject* v = view.get()) v->SetActive(!v->activeSelf());
    Refresh();
}

void GPGVisualDebugger::Refresh() {
    Text* label = text.get();
    if (stringBuilder_ && label) label->text = *stringBuilder_;
}
