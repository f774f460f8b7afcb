// The cross-promotion model: at start it tidies the media record, downloads
// the catalogue, finds this game's entry and then hands out one advertised
// game at a time (currentGame) in a fixed rotation, making sure each game's
// widget medium (an icon, or a short video in preference) is on disk first.
// Downloaded files stay valid for assetExpirationDays; expiry is checked at
// start only. It tells the application "crosspromition.advertise.loaded"
// whenever the current game can be shown.
//
// Everything runs on the main thread in timed sequences that poll their
// requests once per frame. Names from the catalogue become file names only
// through MediaFiles, and bodies are size-limited (see the k* limits).
#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/mvc/ModelT.h"
#include "framework/crosspromotion/AssetsCache.h"
#include "framework/crosspromotion/GameCollectionFile.h"

namespace Halvorn::Core::CrossPromotion {

class CPApplication;

class CPModel : public MVC::ModelT<CPApplication> {
public:
    static constexpr std::size_t kMaxCatalogueBytes = 1u << 20;
    static constexpr std::size_t kMaxPictureBytes = 8u << 20;
    static constexpr std::size_t kMaxVideoBytes = 32u << 20;
    static constexpr std::string_view kResultFile = "result.txt";
    static constexpr std::string_view kAssetsRecord = "/downloaded_assets.json";
    static constexpr std::string_view kIconsFolder = "/icons";
    static constexpr std::string_view kMovieFolder = "/movie";

    int TimeOut = 10;  // seconds; the timeout of the catalogue request when reqTimeout is 0
    std::optional<std::vector<Game*>> gamesToAdvertise;  // unset until a catalogue is parsed
    Game* thisGame = nullptr;
    Game* currentGame = nullptr;
    bool AdvertiseOnlyFirstGame = false;
    bool ShowDirectlyFromWidget = false;
    float WidgetRefreshRate = 180;
    std::deque<Game*> gameAdvertisingQueue;
    std::unique_ptr<GameCollectionFile> dataFile;
    int reqTimeout = 0;
    AssetsCache assetsCache;
    int assetExpirationDays = 7;

    // Where the catalogue and the icons come from; empty fields are filled
    // from the game configuration at start. No catalogue address: nothing is
    // requested and nothing is advertised.
    std::string catalogueUrl;
    std::string hostingUrl;

    void PrepareNextAdvertisement();
    void UpdateAssetsCacheData(const std::filesystem::path& filePath);

    void ParseDataFile(std::string_view json);
    void AddGamesToAdvertisingQueue();
    void ProcessAssetsCacheData();
    platform::Routine DownloadConfigFile();
    void DownloadGraphicalAsset(Game& game);
    void LoadGraphicalAsset(Game& game, std::string_view directorySufix, const std::string& url,
                            bool isVideo);
    platform::Routine DownloadTexture(Game* game, std::string url, std::filesystem::path path);
    platform::Routine DownloadVideo(Game* game, std::string url, std::filesystem::path path);
    void SetTextureData(Game& game, const std::filesystem::path& path);
    void SetVideoData(Game& game, const std::filesystem::path& path);

    // A widget video that turned out not to play: forget it (and its file) and
    // show the game's icon instead.
    void FallBackToIcon(Game& game);
    std::string IconUrlOf(const Game& game) const;

    static std::filesystem::path DataFolder();
    // The catalogue address of the game configuration: `aws_cp_url`, else the
    // older `cross_promotion.catalogue_url` that earlier configuration files
    // carry. Throws when the configuration cannot be read.
    static std::string ConfiguredCatalogueUrl();
    // Decodes a picture file into a texture registered under a fresh name.
    static std::shared_ptr<const platform::Texture> LoadTextureFile(const std::filesystem::path& path);

protected:
    void Start() override;
};

}  // namespace Halvorn::Core::CrossPromotion
