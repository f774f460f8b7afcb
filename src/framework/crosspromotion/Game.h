// One game of the maker's catalogue: its store identities, the media to show
// for it and the games it advertises. The serialised fields keep the
// catalogue's member names; the run-time fields hold what the model has
// downloaded for the game during this run.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/crosspromotion/Advertisement.h"
#include "framework/crosspromotion/JsonMember.h"

namespace platform {
struct Texture;
}  // namespace platform

namespace Halvorn::Core::CrossPromotion {

class Game {
public:
    std::int32_t AppIdInternal = 0;
    std::string Name;
    std::string Description;
    std::string PlayStoreBundle;
    std::string AppStoreBundle;
    std::string AppStoreID;
    std::string IconAssetPath;
    std::string IconName;
    bool AdvertiseOnlyFirstGameAndroid = false;
    bool AdvertiseOnlyFirstGameiOS = false;
    bool ShowDirectlyFromWidgetAndroid = false;
    bool ShowDirectlyFromWidgetiOS = false;
    float WidgetRefreshRate = 0;
    std::string IconUrl;
    std::string VideoIconUrl;
    std::string InterstitialUrl;
    std::string VideoInterstitialUrl;
    std::vector<Advertisement> AdvertisedGamesAndroid;
    std::vector<Advertisement> AdvertisedGamesiOS;

    // Run time only, never serialised.
    std::shared_ptr<const platform::Texture> Icon;          // the decoded icon, registered by name
    std::shared_ptr<const platform::Texture> IconAsSprite;  // the whole icon as a sprite; null until loaded
    std::string IconPath;                                   // local file of the icon
    bool IsVideoEnabled = false;                            // a widget video file is known
    std::string VideoPath;                                  // local file of the widget video

    std::string GetBundle() const { return PlayStoreBundle; }
    const std::vector<Advertisement>& GetAdvertisedGames() const { return AdvertisedGamesAndroid; }
    std::vector<Advertisement> GetAdvertisedGamesForAndroidAndiOS() const;
    bool GetAdvertiseOnlyFirstGame() const { return AdvertiseOnlyFirstGameAndroid; }
    bool GetShowDirectlyFromWidget() const { return ShowDirectlyFromWidgetAndroid; }
    std::string GetIconNameOnly() const;
    std::string GetIconWarning() const { return {}; }
    // The store page, with this app named as the referrer (already encoded).
    std::string GetDownloadUrl() const;
};

void to_json(Json& j, const Game& g);
void from_json(const Json& j, Game& g);

}  // namespace Halvorn::Core::CrossPromotion
