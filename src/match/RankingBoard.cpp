#include "match/RankingBoard.h"

#include <charconv>

#include "game/GameState.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
bool Gone(const Ref<Player>& p) { return !p || p->destroyRequested(); }

Image* Background(Text* line) {
    if (!line) return nullptr;
    Transform* parent = line->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<Image>() : nullptr;
}

void AppendInt(std::string& out, long long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Highest score first; equal scores keep their order. Insertion sort: the list
// is short and nearly sorted after one gain, and it needs no scratch memory on
// a path that runs on every gain of every character.
void SortByScore(std::vector<Ref<Player>>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        Ref<Player> moving = list[i];
        const int s = moving->score;
        std::size_t j = i;
        while (j > 0 && list[j - 1]->score < s) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = moving;
    }
}
}  // namespace

bool RankingBoard::Open(GameMode mode, CallbackList<>& onScore) {
    if (GameState::currentMode() != mode) {
        setEnabled(false);
        return false;
    }
    onScore.Add(Delegate<>::Bind<&RankingBoard::OnPlayerScore>(this));
    current_ = this;
    players.clear();
    if (Image* b = Background(firstPlayer.get())) firstColor = b->color;
    if (Image* b = Background(secondPlayer.get())) secondColor = b->color;
    if (Image* b = Background(thirdPlayer.get())) thirdColor = b->color;
    if (firstPlayer) firstTextColor = firstPlayer->color;
    if (secondPlayer) secondTextColor = secondPlayer->color;
    if (thirdPlayer) thirdTextColor = thirdPlayer->color;
    UpdateLeaderBoard();
    return true;
}

void RankingBoard::Close(CallbackList<>& onScore) {
    onScore.Remove(Delegate<>::Bind<&RankingBoard::OnPlayerScore>(this));
    if (current_.get() == this) current_ = nullptr;
}

void RankingBoard::RemoveDestroyed() {
    for (std::size_t i = players.size(); i-- > 0;)
        if (Gone(players[i])) players.erase(players.begin() + static_cast<std::ptrdiff_t>(i));
}

void RankingBoard::OnPlayerScore() {
    // The place is read before this update's re-sort, so it lags one gain.
    for (std::size_t i = players.size(); i-- > 0;) {
        if (Gone(players[i])) {
            players.erase(players.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (players[i]->isPlayer) {
            playerPos = static_cast<int>(i);
            player = players[i];
        }
    }
    SortByScore(players);
    UpdateLeaderBoard();
}

void RankingBoard::WriteLine(Text* line, int place, const Player* who, const Color& back,
                             const Color& textColor) {
    if (!line) return;
    if (!who) {
        line->text = "---";
        return;
    }
    scratch_.clear();
    AppendInt(scratch_, place);
    scratch_ += "- ";
    AppendInt(scratch_, who->score);
    scratch_ += "pts ";
    scratch_ += who->playerName;
    line->text.assign(scratch_);
    const bool mine = who->isPlayer;
    if (Image* b = Background(line)) b->color = mine ? playerLabelColor : back;
    line->color = mine ? playerTextColor : textColor;
}

void RankingBoard::UpdateLeaderBoard() {
    auto at = [this](std::size_t i) -> const Player* {
        return i < players.size() && !Gone(players[i]) ? players[i].get() : nullptr;
    };
    WriteLine(firstPlayer.get(), 1, at(0), firstColor, firstTextColor);
    if (const Player* leader = at(0)) AfterFirstLine(*leader);
    WriteLine(secondPlayer.get(), 2, at(1), secondColor, secondTextColor);
    WriteLine(thirdPlayer.get(), 3, at(2), thirdColor, thirdTextColor);

    Text* place = humanPlayer.get();
    GameObject* holder =
        place && place->transform()->parent() ? place->transform()->parent()->gameObject() : nullptr;
    if (playerPos > 2 && player && place) {
        scratch_.clear();
        AppendInt(scratch_, playerPos + 1);
        scratch_ += "- ";
        AppendInt(scratch_, player->score);
        scratch_ += "pts ";
        scratch_ += player->playerName;
        place->text.assign(scratch_);
        if (holder) holder->SetActive(true);
    } else if (holder) {
        holder->SetActive(false);
    }
}

bool RankingBoard::PlayerPlace(int& place, int& count) const {
    // The game-over list: live characters by score, equal scores in list order.
    const Player* me = nullptr;
    count = 0;
    for (const auto& p : players)
        if (!Gone(p)) {
            ++count;
            if (p->isPlayer) me = p.get();
        }
    if (!me) return false;
    place = 1;
    bool before = true;
    for (const auto& p : players) {
        if (Gone(p)) continue;
        if (p.get() == me) {
            before = false;
            continue;
        }
        if (p->score > me->score || (before && p->score == me->score)) ++place;
    }
    return true;
}
