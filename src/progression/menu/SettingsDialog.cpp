#include "progression/menu/SettingsDialog.h"

#include "platform/ui/CanvasGroup.h"
#include "progression/menu/CanvasGroupFade.h"

void SettingsDialog::Awake() { CanvasGroupFade::Hide(gameModeCG.get()); }

void SettingsDialog::Show() { StartRoutine(CanvasGroupFade::CrossFade(mainCG, gameModeCG)); }

void SettingsDialog::Hide() { StartRoutine(CanvasGroupFade::CrossFade(gameModeCG, mainCG)); }
