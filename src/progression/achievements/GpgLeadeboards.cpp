#include "progression/achievements/GpgLeadeboards.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/achievements/GpgController.h"

using namespace platform;

Button* GpgLeadeboards::button() const { return GetComponent<Button>(); }

void GpgLeadeboards::Awake() {
    if (Button* b = button()) b->onClick.Add(Delegate<>::Bind<&GpgLeadeboards::Pressed>(this));
}

void GpgLeadeboards::OnEnable() { gameObject()->SetActive(true); }

void GpgLeadeboards::OnDestroy() {
    if (Button* b = button()) b->onClick.Clear();
}

void GpgLeadeboards::Pressed() {
    if (GpgController* controller = GpgController::Instance()) controller->OpenLeaderboard();
}
