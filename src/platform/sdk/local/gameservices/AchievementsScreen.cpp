/*
 * Builds the achievements overlay from the console's list and the book's records and returns its
 * panel. Each row asks the book for that achievement's state, which picks the badge, the colours
 * and the text on the right; for a locked one, LockedText asks the game's progress source. Show
 * fills the rows once, so a later unlock needs another call to appear. Positions are fractions of
 * the card, with y growing upwards.
 */
#include "platform/sdk/local/gameservices/AchievementsScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/local/gameservices/GameServicesBook.h"
#include "platform/sdk/local/gameservices/ServiceConsole.h"
#include "platform/sdk/local/gameservices/ServicePanel.h"
#include "platform/sdk/local/gameservices/ServiceUi.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace platform {

namespace {
constexpr int kRowsPerColumn = 18;
constexpr int kMaxColumns = 3;
constexpr Color kUnlocked{0.36f, 0.82f, 0.45f, 1};

// "3/5" while the game can tell, else "Locked".
std::string LockedText(std::string_view id) {
    // A target of 0 or less falls back to "Locked", which also keeps the clamp's bounds in order.
    // A count past the goal is capped: 7 of 5 reads "5/5".
    if (AchievementsScreen::progressOf)
        if (const auto p = AchievementsScreen::progressOf(id); p && p->target > 0)
            return fmt::format("{}/{}", std::clamp(p->current, 0, p->target), p->target);
    return "Locked";
}
}  // namespace

ServicePanel* AchievementsScreen::Show(const GameServicesBook& book, const ServiceConsole& console) {
    Engine::ConstructionScope scope;
    ServicePanel* panel = ServiceUi::Overlay(kObjectName);
    Transform* card = ServiceUi::ScreenCard(*panel, "Achievements");

    const auto& rows = console.achievements;
    int unlocked = 0;
    const int shown = std::min<int>(static_cast<int>(rows.size()), kRowsPerColumn * kMaxColumns);
    // Rounds up: 20 rows need (20 + 17) / 18 = 2 columns. An empty list still gets 1, so the width
    // below is not divided by zero.
    const int columns = std::max(1, (shown + kRowsPerColumn - 1) / kRowsPerColumn);
    const float columnWidth = 0.94f / static_cast<float>(columns);
    const float top = 0.86f, bottom = 0.13f;
    const float rowHeight = (top - bottom) / kRowsPerColumn;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto& row = rows[static_cast<std::size_t>(i)];
        const auto state = book.Achievement(row.id);
        // The book has no state for an achievement that was never reported; that reads as locked,
        // as does one reported only below 100.
        const bool isUnlocked = state && state->unlockedAt;
        if (isUnlocked) ++unlocked;
        // Rows past the 54th get no widgets, but the loop goes on so that the header counts their
        // unlocks too.
        if (i >= shown) continue;
        // Badge, title, state: each in its own share of the column, with a
        // gap before the next column, so that no text runs into another.
        const float x = 0.03f + columnWidth * static_cast<float>(i / kRowsPerColumn);
        // The row's lower edge. With 20 rows, i = 19 falls in column 1 at position 1: x = 0.03 +
        // 0.47 = 0.50 and y = 0.86 - 2 * 0.0406, about 0.779.
        const float y = top - rowHeight * static_cast<float>(i % kRowsPerColumn + 1);
        const float badge = rowHeight * 0.7f, pad = (rowHeight - badge) / 2;
        auto* mark =
            UiBuilder::Stretched("Badge", card, {x, y + pad}, {x + columnWidth * 0.07f, y + rowHeight - pad})
                ->AddComponent<Image>();
        mark->sprite = isUnlocked ? "tick" : "lock";
        mark->preserveAspect = true;
        mark->raycastTarget = false;
        mark->color = isUnlocked ? kUnlocked : ServiceUi::kMuted;
        const Color color = isUnlocked ? Color::White() : ServiceUi::kMuted;
        ServiceUi::Label("Achievement", card, {x + columnWidth * 0.09f, y},
                         {x + columnWidth * 0.70f, y + rowHeight}, row.title, 14, TextAnchor::MiddleLeft,
                         color);
        ServiceUi::Label("State", card, {x + columnWidth * 0.70f, y},
                         {x + columnWidth * 0.94f, y + rowHeight},
                         isUnlocked ? ServiceUi::Date(*state->unlockedAt) : LockedText(row.id), 13,
                         TextAnchor::MiddleRight, isUnlocked ? kUnlocked : ServiceUi::kMuted);
    }
    ServiceUi::Label("Count", card, {0.6f, 0.88f}, {0.97f, 0.98f},
                     fmt::format("{} of {} unlocked", unlocked, rows.size()), 22, TextAnchor::MiddleRight,
                     ServiceUi::kMuted);
    return panel;
}

}  // namespace platform
