// The cross-promotion catalogue (games.json, kept as result.txt): read,
// looked up the way the model looks it up, then written and read back.
#include "CrossPromotionRecord.h"
#include "FuzzInput.h"
#include "framework/crosspromotion/GameCollectionFile.h"

using namespace platform;

using namespace Halvorn::Core::CrossPromotion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = ReadRecord<GameCollectionFile>(AsText(data, size));
    if (!read) return 0;
    GameCollectionFile& file = *read;
    for (const Game& game : file.Games) {
        (void)game.GetIconNameOnly();
        (void)game.GetDownloadUrl();
        Game* self = file.GetThisGame(game.GetBundle());
        if (!game.GetBundle().empty() && !self) __builtin_trap();
        for (const Game* advertised : file.GetAdvertisedGamesForThisGame(game))
            if (advertised->GetBundle().empty()) __builtin_trap();
    }
    GameCollectionFile again;
    from_json(Json(file), again);
    if (Json(again) != Json(file)) __builtin_trap();
    return 0;
}
