#include "match/Countdown_timer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

using namespace platform;

Routine Countdown_timer::Count() {
    while (coutdownTime > 0) {
        Time::setTimeScale(0);
        pause = false;
        const std::string shown = NumberFormat::ShortestFloat(coutdownTime);
        if (coutdownDisplay) coutdownDisplay->text = shown;
        Log::Info("countdown {}", shown);
        co_await WaitRealtime{1};
        coutdownTime -= 1;
    }
    if (coutdownDisplay) coutdownDisplay->text = "GO!";
    Log::Info("countdown GO!");
    co_await WaitRealtime{1};
    pause = true;
    Time::setTimeScale(kMatchTimeScale);
    if (coutdownDisplay) coutdownDisplay->gameObject()->SetActive(false);
}
