// What the classic and the battle ranking share: the list of every character
// in the match, re-sorted on every gain, and the corner panel with the top
// three lines and the player's own place.
#pragma once
#include <string>
#include <vector>

#include "game/GameEnums.h"
#include "game/Player.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {
class Text;
}  // namespace platform

class RankingBoard : public platform::Component {
public:
    // Every character registered in this match, in ranking order after each
    // update. Destroyed characters stay until the next update removes them.
    std::vector<platform::Ref<Player>> players;

    platform::Ref<platform::Text> firstPlayer, secondPlayer,
        thirdPlayer;                                      // each on a background image (its parent)
    platform::Color firstColor, secondColor, thirdColor;  // as found at creation
    platform::Color firstTextColor, secondTextColor, thirdTextColor;
    platform::Ref<platform::Text> humanPlayer;  // the player's place line; its parent shows only when used
    platform::Color playerLabelColor{1.0f, 0.85f, 0.2f, 1};
    platform::Color playerTextColor = platform::Color::White();
    platform::Ref<Player> player;
    int playerPos = 0;  // the player's index as found by the last update

    // The ranking of the match being played (the one of the stored mode).
    static RankingBoard* Current() { return current_.get(); }

    void OnPlayerScore();
    void UpdateLeaderBoard();

    // The player's place (1-based) among the live characters ordered by
    // score, as the game-over list shows it, and how many there are.
    bool PlayerPlace(int& place, int& count) const;

protected:
    // At creation: off unless the match is of `mode`; otherwise listens to
    // `onScore` and draws the empty panel. Returns whether it stays on.
    bool Open(GameMode mode, platform::CallbackList<>& onScore);
    void Close(platform::CallbackList<>& onScore);
    // Called once the first line is written for a non-empty list.
    virtual void AfterFirstLine(const Player&) {}
    void RemoveDestroyed();

private:
    void WriteLine(platform::Text* line, int place, const Player* who, const platform::Color& back,
                   const platform::Color& textColor);
    std::string scratch_;
    static inline platform::Ref<RankingBoard> current_;
};
