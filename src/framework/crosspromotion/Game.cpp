#include "framework/crosspromotion/Game.h"

#include "platform/system/Application.h"

using namespace platform;

namespace Halvorn::Core::CrossPromotion {

std::vector<Advertisement> Game::GetAdvertisedGamesForAndroidAndiOS() const {
    std::vector<Advertisement> all = AdvertisedGamesAndroid;
    all.insert(all.end(), AdvertisedGamesiOS.begin(), AdvertisedGamesiOS.end());
    return all;
}

std::string Game::GetIconNameOnly() const {
    const auto slash = IconAssetPath.rfind('/');
    return slash == std::string::npos ? IconAssetPath : IconAssetPath.substr(slash + 1);
}

std::string Game::GetDownloadUrl() const {
    return "market://details?id=" + PlayStoreBundle + "&referrer=utm_source%3D" +
           std::string(Application::identifier) + "%26utm_medium%3Dcrosspromotion";
}

#define GOBBLE_CP_GAME_FIELDS(X)                                                                             \
    X(AppIdInternal)                                                                                         \
    X(Name)                                                                                                  \
    X(Description)                                                                                           \
    X(PlayStoreBundle)                                                                                       \
    X(AppStoreBundle)                                                                                        \
    X(AppStoreID) X(IconAssetPath) X(IconName) X(AdvertiseOnlyFirstGameAndroid) X(AdvertiseOnlyFirstGameiOS) \
        X(ShowDirectlyFromWidgetAndroid) X(ShowDirectlyFromWidgetiOS) X(WidgetRefreshRate) X(IconUrl)        \
            X(VideoIconUrl) X(InterstitialUrl) X(VideoInterstitialUrl) X(AdvertisedGamesAndroid)             \
                X(AdvertisedGamesiOS)

void to_json(Json& j, const Game& g) {
    j = Json::object();
#define GOBBLE_CP_WRITE(field) j[#field] = g.field;
    GOBBLE_CP_GAME_FIELDS(GOBBLE_CP_WRITE)
#undef GOBBLE_CP_WRITE
}

void from_json(const Json& j, Game& g) {
    RequireObject(j, "a game");
#define GOBBLE_CP_READ(field) ReadMember(j, #field, g.field);
    GOBBLE_CP_GAME_FIELDS(GOBBLE_CP_READ)
#undef GOBBLE_CP_READ
}

#undef GOBBLE_CP_GAME_FIELDS

}  // namespace Halvorn::Core::CrossPromotion
