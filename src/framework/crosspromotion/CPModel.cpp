#include "framework/crosspromotion/CPModel.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <system_error>

#include "framework/core/config/GameConfig.h"
#include "framework/crosspromotion/CPApplication.h"
#include "framework/crosspromotion/CPNotification.h"
#include "framework/crosspromotion/MediaDownload.h"
#include "framework/crosspromotion/MediaFiles.h"
#include "framework/crosspromotion/Utils.h"
#include "framework/crosspromotion/WebRequest.h"
#include "platform/engine/Resources.h"
#include "platform/media/Bitmap.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Core::CrossPromotion {

namespace fs = std::filesystem;

namespace {
fs::path Under(const fs::path& folder, std::string_view suffix) {
    fs::path p = folder;
    p += std::string(suffix);
    return p;
}
}  // namespace

fs::path CPModel::DataFolder() { return Application::PersistentDataPath(); }

std::string CPModel::ConfiguredCatalogueUrl() {
    const GameConfig& config = GameConfig::Instance();
    return !config.aws_cp_url.empty() ? config.aws_cp_url : config.cross_promotion.catalogue_url;
}

void CPModel::Start() {
    if (catalogueUrl.empty() || hostingUrl.empty()) {
        try {
            const GameConfig& config = GameConfig::Instance();
            if (catalogueUrl.empty()) catalogueUrl = ConfiguredCatalogueUrl();
            if (hostingUrl.empty()) hostingUrl = config.aws_url;
        } catch (const std::exception& e) {
            Log(e.what());
        }
    }
    ProcessAssetsCacheData();
    StartRoutine(DownloadConfigFile());
}

void CPModel::ProcessAssetsCacheData() {
    assetsCache = AssetsCache{};
    const fs::path folder = DataFolder();
    const fs::path record = Under(folder, kAssetsRecord);
    try {
        if (auto loaded = Utils::LoadJsonFile<AssetsCache>(record)) assetsCache = std::move(*loaded);
    } catch (const std::exception& e) {
        Log(std::string("Media record unreadable, starting a new one: ") + e.what());
    }
    const DateTime now = DateTime::Now();
    auto& entries = assetsCache.cache;
    for (std::size_t i = entries.size(); i-- > 0;) {
        const fs::path path(entries[i].path);
        // The record is a file on disk like any other: never delete on its word
        // outside our own folder.
        if (!MediaFiles::IsInside(folder, path)) {
            Log("Media record entry outside the data folder dropped: " + entries[i].path);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        std::error_code ec;
        const bool exists = fs::is_regular_file(path, ec);
        if (exists && now <= entries[i].expirationDateTime) continue;
        if (exists) fs::remove(path, ec);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    try {
        Utils::SaveJsonFile(record, assetsCache);
    } catch (const std::exception& e) {
        Log(e.what());
    }
}

Routine CPModel::DownloadConfigFile() {
    if (catalogueUrl.empty()) {
        ::Log::Info("Cross-promotion: no catalogue address configured; nothing is advertised");
        co_return;
    }
    const auto timeout = std::chrono::seconds(reqTimeout > 0 ? reqTimeout : TimeOut);
    auto request = WebRequest::Get(catalogueUrl, kMaxCatalogueBytes, timeout);
    WaitUntil done{[request] { return request->isDone(); }};
    co_await std::move(done);
    if (request->isNetworkError() || request->isHttpError()) {
        Log("Datafile download error: " + request->error());
        co_return;
    }
    try {
        const fs::path result = DataFolder() / std::string(kResultFile);
        Utils::WriteFile(result, request->body());
        const auto text = Utils::ReadFile(result);
        ParseDataFile(text ? *text : std::string());
        AddGamesToAdvertisingQueue();
    } catch (const std::exception& e) {
        Log("Datafile parse error");
        Log(e.what());
    }
    if (gamesToAdvertise && !gamesToAdvertise->empty()) PrepareNextAdvertisement();
}

void CPModel::ParseDataFile(std::string_view json) {
    auto file = std::make_unique<GameCollectionFile>();
    if (!hostingUrl.empty()) file->HostingUrl = hostingUrl;
    from_json(Json::parse(json), *file);
    dataFile = std::move(file);
    gamesToAdvertise.reset();
    thisGame = dataFile->GetThisGame(Application::identifier);
    if (!thisGame)
        throw std::runtime_error("this game (" + std::string(Application::identifier) +
                                 ") is not in the catalogue");
    gamesToAdvertise = dataFile->GetAdvertisedGamesForThisGame(*thisGame);
    AdvertiseOnlyFirstGame = thisGame->AdvertiseOnlyFirstGameAndroid;
    ShowDirectlyFromWidget = thisGame->ShowDirectlyFromWidgetAndroid;
    WidgetRefreshRate = thisGame->WidgetRefreshRate;
}

void CPModel::AddGamesToAdvertisingQueue() {
    if (!gamesToAdvertise) return;
    for (Game* game : *gamesToAdvertise) {
        gameAdvertisingQueue.push_back(game);
        if (ShowDirectlyFromWidget) break;
    }
}

void CPModel::PrepareNextAdvertisement() {
    if (gameAdvertisingQueue.empty()) AddGamesToAdvertisingQueue();
    if (gameAdvertisingQueue.empty()) {
        currentGame = nullptr;
        return;
    }
    currentGame = gameAdvertisingQueue.front();
    gameAdvertisingQueue.pop_front();
    if (!currentGame->IconAsSprite) {
        try {
            DownloadGraphicalAsset(*currentGame);
        } catch (const std::exception& e) {
            Log(std::string("Download image exception: \n") + e.what());
        }
        return;
    }
    Notify(CPNotification::AdvertiseLoaded);
}

void CPModel::DownloadGraphicalAsset(Game& game) {
    if (!game.VideoIconUrl.empty()) {
        LoadGraphicalAsset(game, kMovieFolder, game.VideoIconUrl, true);
        return;
    }
    LoadGraphicalAsset(game, kIconsFolder, IconUrlOf(game), false);
}

std::string CPModel::IconUrlOf(const Game& game) const {
    if (!game.IconUrl.empty()) return game.IconUrl + game.IconName;
    if (!dataFile) return {};
    return dataFile->HostingUrl + dataFile->IconsPath + game.IconName;
}

void CPModel::FallBackToIcon(Game& game) {
    if (!game.VideoPath.empty()) {
        // A file that does not play would fail again on every start.
        std::error_code ec;
        if (MediaFiles::IsInside(DataFolder(), game.VideoPath)) fs::remove(game.VideoPath, ec);
    }
    game.IsVideoEnabled = false;
    game.VideoPath.clear();
    if (game.IconName.empty()) return;
    try {
        LoadGraphicalAsset(game, kIconsFolder, IconUrlOf(game), false);
    } catch (const std::exception& e) {
        Log(std::string("Download image exception: \n") + e.what());
    }
}

void CPModel::LoadGraphicalAsset(Game& game, std::string_view directorySufix, const std::string& url,
                                 bool isVideo) {
    const fs::path folder = Under(DataFolder(), directorySufix);
    fs::create_directories(folder);
    const auto file = MediaFiles::FileIn(folder, isVideo ? game.Name + ".mp4" : game.IconName);
    if (!file) throw std::runtime_error("unsafe media file name for game \"" + game.Name + "\"");
    std::error_code ec;
    if (isVideo) {
        if (fs::is_regular_file(*file, ec))
            SetVideoData(game, *file);
        else
            StartRoutine(DownloadVideo(&game, url, *file));
    } else {
        if (fs::is_regular_file(*file, ec))
            SetTextureData(game, *file);
        else
            StartRoutine(DownloadTexture(&game, url, *file));
    }
}

Routine CPModel::DownloadTexture(Game* game, std::string url, fs::path path) {
    return MediaDownload::Picture(this, this, std::move(url), std::move(path),
                                  [this, game](const fs::path& written) { SetTextureData(*game, written); });
}

Routine CPModel::DownloadVideo(Game* game, std::string url, fs::path path) {
    return MediaDownload::Video(this, this, std::move(url), std::move(path),
                                [this, game](const fs::path& written) { SetVideoData(*game, written); });
}

void CPModel::UpdateAssetsCacheData(const fs::path& filePath) {
    assetsCache.cache.emplace_back(filePath.string(), DateTime::Now().AddDays(assetExpirationDays));
    try {
        Utils::SaveJsonFile(Under(DataFolder(), kAssetsRecord), assetsCache);
    } catch (const std::exception& e) {
        Log(e.what());
    }
}

std::shared_ptr<const Texture> CPModel::LoadTextureFile(const fs::path& path) {
    auto picture = Bitmap::Load(path.string());
    if (!picture) throw std::runtime_error("cannot decode the picture " + path.string());
    // A fresh name each time: the window back end keeps textures by name.
    static std::atomic<int> serial{0};
    Texture texture;
    texture.name = "CP/Downloaded/" + std::to_string(++serial);
    texture.width = picture->width;
    texture.height = picture->height;
    texture.rgba = std::move(picture->rgba);
    const std::string name = texture.name;
    Resources::RegisterTexture(std::move(texture));
    return Resources::LoadTexture(name);
}

void CPModel::SetTextureData(Game& game, const fs::path& path) {
    try {
        game.IconPath = path.string();
        game.Icon = LoadTextureFile(path);
        game.IconAsSprite = game.Icon;  // the sprite is the whole texture
        if (game.IconAsSprite) Notify(CPNotification::AdvertiseLoaded);
    } catch (const std::exception& e) {
        Log(e.what());
    }
}

void CPModel::SetVideoData(Game& game, const fs::path& path) {
    game.VideoPath = path.string();
    game.IsVideoEnabled = true;
    if (!path.empty()) Notify(CPNotification::AdvertiseLoaded);
}

}  // namespace Halvorn::Core::CrossPromotion
