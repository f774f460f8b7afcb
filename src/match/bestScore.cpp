/*
 * Fills the score texts, stores a new best, then credits the score to the wallet and the running
 * total.
 */
#include "match/bestScore.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefCounter.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"
#include "progression/wallet/CurrencyController.h"

using namespace platform;

void bestScore::showScore() {
    if (scoreText) scoreText->text = NumberFormat::FormatGrouped(score, Culture::RuRU);
    const int best = PlayerPrefs::GetInt(kBestScoreKey, 0);
    if (bestScoreText) bestScoreText->text = NumberFormat::FormatGrouped(best, Culture::RuRU);
    // The text keeps showing the previous best: beating it is news for next time.
    if (best < score) PlayerPrefs::SetInt(kBestScoreKey, score);
    // Both credits are added again on each call, so showScore must run just once for a result.
    if (auto* wallet = CurrencyController::Instance()) wallet->EarnPoints(score);
    PrefCounter::AddTo(kTotalScoreKey, score);
}
