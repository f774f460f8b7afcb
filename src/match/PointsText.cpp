#include "match/PointsText.h"

#include "platform/engine/GameObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"
#include "progression/wallet/CurrencyController.h"

using namespace platform;

void PointsText::OnEnable() {
    if (!pointsText) pointsText = GetComponent<Text>();
    CurrencyController::OnMoneyChanged.Add(Delegate<>::Bind<&PointsText::UpdatePoints>(this));
    UpdatePoints();
}

void PointsText::OnDisable() {
    CurrencyController::OnMoneyChanged.Remove(Delegate<>::Bind<&PointsText::UpdatePoints>(this));
}

void PointsText::UpdatePoints() {
    Text* text = pointsText.get();
    const CurrencyController* wallet = CurrencyController::Instance();
    if (!text || !wallet) return;
    text->text = NumberFormat::FormatGrouped(wallet->playerPoints(), Culture::Invariant);
}
