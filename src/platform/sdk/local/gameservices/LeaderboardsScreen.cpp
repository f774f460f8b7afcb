/*
 * Builds the leaderboards overlay from the console's list, with one book query per board. The row
 * lambda places the heading and the data in the same three columns, so they stay aligned, and
 * History turns a board's scores into the text of the last one. The result is a snapshot: scores
 * posted later need another call to Show.
 */
#include "platform/sdk/local/gameservices/LeaderboardsScreen.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/sdk/local/gameservices/GameServicesBook.h"
#include "platform/sdk/local/gameservices/ServiceConsole.h"
#include "platform/sdk/local/gameservices/ServicePanel.h"
#include "platform/sdk/local/gameservices/ServiceUi.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
std::string History(const GameServicesBook::Board& board) {
    if (board.history.empty()) return "no scores yet";
    std::string out;
    // The sizes are compared first because the unsigned subtraction would wrap for a short list.
    // With 11 scores first is 3, so the text is "... " followed by the fourth score onwards.
    const std::size_t first = board.history.size() > LeaderboardsScreen::kHistoryShown
                                  ? board.history.size() - LeaderboardsScreen::kHistoryShown
                                  : 0;
    if (first > 0) out = "... ";
    for (std::size_t i = first; i < board.history.size(); ++i)
        out += fmt::format("{}{}", i > first ? ", " : "", board.history[i].value);
    return out;
}
}  // namespace

ServicePanel* LeaderboardsScreen::Show(const GameServicesBook& book, const ServiceConsole& console) {
    Engine::ConstructionScope scope;
    ServicePanel* panel = ServiceUi::Overlay(kObjectName);
    Transform* card = ServiceUi::ScreenCard(*panel, "Leaderboards");

    const float top = 0.86f, bottom = 0.13f;
    // The extra row is the heading. The minimum of 12 keeps a few boards from stretching over the
    // card: 3 boards give a height of 0.73 / 12, about 0.061, and 20 boards give 0.73 / 21, about
    // 0.035.
    const int rows = std::max<int>(12, static_cast<int>(console.leaderboards.size()) + 1);
    const float rowHeight = (top - bottom) / static_cast<float>(rows);
    auto row = [&](int index, const std::string& name, const std::string& best, const std::string& history,
                   Color color) {
        // The row's lower edge; index 0, the heading, has its upper edge at top.
        const float y = top - rowHeight * static_cast<float>(index + 1);
        ServiceUi::Label("Board", card, {0.03f, y}, {0.36f, y + rowHeight}, name, 18, TextAnchor::MiddleLeft,
                         color);
        ServiceUi::Label("Best", card, {0.36f, y}, {0.58f, y + rowHeight}, best, 18, TextAnchor::MiddleLeft,
                         color);
        ServiceUi::Label("History", card, {0.58f, y}, {0.97f, y + rowHeight}, history, 18,
                         TextAnchor::MiddleLeft, color);
    };
    row(0, "Leaderboard", "Your best", "Your scores", ServiceUi::kMuted);
    int index = 1;
    for (const auto& entry : console.leaderboards) {
        // A board without scores comes back empty and shows "-" and "no scores yet".
        const auto board = book.Leaderboard(entry.id);
        const std::string best =
            board.best ? fmt::format("{}  ({})", board.best->value, ServiceUi::Date(board.best->at)) : "-";
        row(index++, entry.title, best, History(board), Color::White());
    }
    return panel;
}

}  // namespace platform
