#include "progression/achievements/GpgAchievments.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/achievements/GpgController.h"

using namespace platform;

Button* GpgAchievments::button() const { return GetComponent<Button>(); }

void GpgAchievments::Awake() {
    if (Button* b = button()) b->onClick.Add(Delegate<>::Bind<&GpgAchievments::Pressed>(this));
}

void GpgAchievments::OnEnable() { gameObject()->SetActive(true); }

void GpgAchievments::OnDestroy() {
    if (Button* b = button()) b->onClick.Clear();
}

void GpgAchievments::Pressed() {
    if (GpgController* controller = GpgController::Instance()) controller->OpenAchievements();
}
