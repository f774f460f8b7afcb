#include "platform/sdk/gameservices/AchievementsScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/sdk/gameservices/GameServicesBook.h"
#include "platform/sdk/gameservices/ServiceConsole.h"
#include "platform/sdk/gameservices/ServicePanel.h"
#include "platform/sdk/gameservices/ServiceUi.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kRowsPerColumn = 18;
constexpr int kMaxColumns = 3;
constexpr Color kUnlocked{0.36f, 0.82f, 0.45f, 1};
}  // namespace

ServicePanel* AchievementsScreen::Show(const GameServicesBook& book, const ServiceConsole& console) {
    Engine::ConstructionScope scope;
    ServicePanel* panel = ServiceUi::Overlay(kObjectName);
    Transform* card = ServiceUi::ScreenCard(*panel, "Achievements");

    const auto& rows = console.achievements;
    int unlocked = 0;
    const int shown = std::min<int>(static_cast<int>(rows.size()), kRowsPerColumn * kMaxColumns);
    const int columns = std::max(1, (shown + kRowsPerColumn - 1) / kRowsPerColumn);
    const float columnWidth = 0.94f / static_cast<float>(columns);
    const float top = 0.86f, bottom = 0.13f;
    const float rowHeight = (top - bottom) / kRowsPerColumn;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto state = book.Achievement(rows[static_cast<std::size_t>(i)].id);
        const bool isUnlocked = state && state->unlockedAt;
        if (isUnlocked) ++unlocked;
        if (i >= shown) continue;
        const float x = 0.03f + columnWidth * static_cast<float>(i / kRowsPerColumn);
        const float y = top - rowHeight * static_cast<float>(i % kRowsPerColumn + 1);
        const Color color = isUnlocked ? Color::White() : ServiceUi::kMuted;
        ServiceUi::Label("Achievement", card, {x, y}, {x + columnWidth * 0.64f, y + rowHeight},
                         rows[static_cast<std::size_t>(i)].title, 15, TextAnchor::MiddleLeft, color);
        ServiceUi::Label("State", card, {x + columnWidth * 0.64f, y},
                         {x + columnWidth * 0.97f, y + rowHeight},
                         isUnlocked ? ServiceUi::Date(*state->unlockedAt) : "Locked", 15,
                         TextAnchor::MiddleRight, isUnlocked ? kUnlocked : ServiceUi::kMuted);
    }
    ServiceUi::Label("Count", card, {0.6f, 0.88f}, {0.97f, 0.98f},
                     fmt::format("{} of {} unlocked", unlocked, rows.size()), 22, TextAnchor::MiddleRight,
                     ServiceUi::kMuted);
    return panel;
}
