// A game-over button that may be held back for a while when a rewarded video
// is on offer, so that the offer is seen before the way out.
#pragma once
#include "platform/engine/Component.h"

class GameOverDelayedButton : public platform::Component {
public:
    void DelayButtons();
    void ShowButton();
    void HideButton();

protected:
    void Update() override;

private:
    void SetShown(bool shown);
    double showAt_ = -1;  // game time at which a held-back button shows
};
