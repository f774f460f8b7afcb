#include "framework/crosspromotion/GameCollectionFile.h"

using namespace platform;

namespace Halvorn::Core::CrossPromotion {

Game* GameCollectionFile::GetThisGame(std::string_view thisGameBundle) {
    if (thisGameBundle.empty()) return nullptr;
    for (Game& game : Games)
        if (game.GetBundle() == thisGameBundle) return &game;
    return nullptr;
}

std::vector<Game*> GameCollectionFile::GetAdvertisedGamesListForGame(const Game& game) {
    std::vector<Game*> list;
    for (const Advertisement& ad : game.AdvertisedGamesAndroid) {
        for (Game& candidate : Games) {
            if (candidate.Name != ad.gameName) continue;
            list.push_back(&candidate);
            break;
        }
    }
    return list;
}

std::vector<Game*> GameCollectionFile::GetAdvertisedGamesForThisGame(const Game& thisGame) {
    std::vector<Game*> list = GetAdvertisedGamesListForGame(thisGame);
    std::erase_if(list, [](const Game* g) { return g->GetBundle().empty(); });
    return list;
}

void to_json(Json& j, const GameCollectionFile& f) {
    j = Json{{"HostingUrl", f.HostingUrl}, {"IconsPath", f.IconsPath}, {"Games", f.Games}};
}

void from_json(const Json& j, GameCollectionFile& f) {
    RequireObject(j, "the catalogue");
    ReadMember(j, "HostingUrl", f.HostingUrl);
    ReadMember(j, "IconsPath", f.IconsPath);
    ReadMember(j, "Games", f.Games);
}

}  // namespace Halvorn::Core::CrossPromotion
