// Acts on every cross-promotion notification. Requests to advance the
// rotation are queued and run one per frame, so the model moves on a later
// frame than the tap or refresh that asked for it.
#pragma once
#include <deque>
#include <functional>
#include <string_view>

#include "framework/core/mvc/ControllerT.h"

namespace Halvorn::Core::CrossPromotion {

class CPApplication;
class Game;

class CPController : public MVC::ControllerT<CPApplication> {
public:
    std::deque<std::function<void()>> queue;

    void OnNotification(std::string_view p_event, MVC::Element* p_target,
                        const MVC::NotificationData& p_data) override;
    void PrepareNextAdvertisement();
    // The store page of game, or of the model's current game when null.
    void OpenUrl(const Game* game);

protected:
    void Update() override;
};

}  // namespace Halvorn::Core::CrossPromotion
