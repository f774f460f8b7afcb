// The catalogue document ("games.json"): every game of the maker, and where
// icons lie when a game names no icon address of its own.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/crosspromotion/Game.h"
#include "framework/crosspromotion/JsonMember.h"

namespace Halvorn::Core::CrossPromotion {

class GameCollectionFile {
public:
    // Where icons are fetched from when the catalogue does not say. The model
    // replaces it with the configured content address before reading.
    static constexpr std::string_view kDefaultHostingUrl = "https://cdn.halvorn.example/crosspromotion/";

    std::string HostingUrl{kDefaultHostingUrl};
    std::string IconsPath = "icons/";
    std::vector<Game> Games;

    // The pointers below point into Games and live as long as this record.
    // The first game whose bundle is exactly thisGameBundle; null when none is
    // (an empty bundle never matches).
    Game* GetThisGame(std::string_view thisGameBundle);
    // One game per advertised name that names a game, in the entry's order.
    std::vector<Game*> GetAdvertisedGamesListForGame(const Game& game);
    // The same, without games that have no store bundle.
    std::vector<Game*> GetAdvertisedGamesForThisGame(const Game& thisGame);
};

void to_json(Json& j, const GameCollectionFile& f);
void from_json(const Json& j, GameCollectionFile& f);

}  // namespace Halvorn::Core::CrossPromotion
