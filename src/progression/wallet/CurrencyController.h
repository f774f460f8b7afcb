// The wallet: the player's points, kept under "points". Every change writes
// the key at once, so a controller made later (in the next scene) starts from
// the stored balance; the engine's own flush makes it durable.
//
// The end-of-match score reaches it through bestScore.showScore, which calls
// CurrencyController::Instance()->EarnPoints(score).
#pragma once
#include <string_view>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"

class CurrencyController : public platform::Component {
public:
    static constexpr std::string_view kPointsKey = "points";

    // The current controller, or null when none is alive.
    static CurrencyController* Instance() { return instance_.get(); }
    // The balance as stored; a negative one (a damaged or hand-edited store)
    // reads as 0, with a warning.
    static int StoredBalance();

    // Raised after every change of the balance.
    static inline platform::CallbackList<> OnMoneyChanged;

    // The currency analytics (CurrencyAnalytics::Earn / Spend) plug in here.
    // Only amounts of 1 or more are reported; there is nothing to tell the
    // analytics about an earning of 0.
    static inline platform::Delegate<int> reportEarned;
    static inline platform::Delegate<int> reportSpent;

    int playerPoints() const { return playerPoints_; }
    void setPlayerPoints(int value) { playerPoints_ = value; }

    void EarnPoints(int value);
    // Callers check the balance first; the wallet does not refuse a spend.
    void SpendPoints(int value);

protected:
    void Awake() override;

private:
    static inline platform::Ref<CurrencyController> instance_;
    int playerPoints_ = 0;
};
