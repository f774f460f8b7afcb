#include "framework/crosspromotion/CPConfirmationWindow.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <system_error>

#include "framework/crosspromotion/CPApplication.h"
#include "framework/crosspromotion/CPNotification.h"
#include "framework/crosspromotion/MediaDownload.h"
#include "framework/crosspromotion/MediaFiles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/video/VideoPlayer.h"

using namespace platform;

namespace Halvorn::Core::CrossPromotion {

namespace fs = std::filesystem;

void CPConfirmationWindow::Awake() { Hide(); }

void CPConfirmationWindow::OnEnable() { Notify(CPNotification::AdvertiseWindowShowed); }

void CPConfirmationWindow::Show(Game* game) {
    Setup(game);
    if (window) window->SetActive(true);
}

void CPConfirmationWindow::Hide() {
    if (videoPlayer) videoPlayer->Stop();
    if (window) window->SetActive(false);
}

void CPConfirmationWindow::Setup(Game* mGame) {
    CPApplication* application = app();
    CPModel* model = application ? application->model() : nullptr;
    Game* game = mGame ? mGame : model ? model->currentGame : nullptr;
    if (!game) return;
    shownGame = game;
    if (game->IsVideoEnabled)
        SetVideoData(game->VideoPath);
    else
        SetTextureData(game->IconPath);
    if (title) title->text = game->Name;
    if (description) {
        description->gameObject()->SetActive(!game->Description.empty());
        if (!game->Description.empty()) description->text = game->Description;
    }
    const std::string name = game->Name;
    const bool video = game->IsVideoEnabled;
    if (okButtonLabel) okButtonLabel->text = "OK";
    if (okButton) {
        okButton->onClick.Clear();
        okButton->onClick.Add(Delegate<>::Closure([this, name, video] {
            Notify(CPNotification::AdvertiseWindowGameNameConfirmed, {name});
            Notify(CPNotification::AdvertiseWindowConfirmed, {video});
            Hide();
        }));
    }
    if (cancelButtonLabel) cancelButtonLabel->text = "Cancel";
    if (cancelButton) {
        cancelButton->onClick.Clear();
        cancelButton->onClick.Add(Delegate<>::Closure([this, name, video] {
            Notify(CPNotification::AdvertiseWindowCanceled, {video});
            Hide();
        }));
    }
    GetFullAsset(*game);
}

void CPConfirmationWindow::GetFullAsset(Game& game) {
    try {
        const bool video = game.IsVideoEnabled;
        fs::path folder = CPModel::DataFolder();
        folder += std::string(video ? kFullVideoFolder : kFullTextureFolder);
        fs::create_directories(folder);
        const std::string& url = video ? game.VideoInterstitialUrl : game.InterstitialUrl;
        if (url.empty()) return;
        const auto file = MediaFiles::FileIn(folder, video ? game.Name + ".mp4" : game.IconName);
        if (!file) {
            Log("unsafe media file name for game \"" + game.Name + "\"");
            return;
        }
        StartRoutine(video ? DownloadVideo(game, url, *file) : DownloadTexture(game, url, *file));
    } catch (const std::exception& e) {
        Log(e.what());
    }
}

Routine CPConfirmationWindow::DownloadTexture(Game&, std::string url, fs::path path) {
    CPApplication* application = app();
    return MediaDownload::Picture(this, application ? application->model() : nullptr, std::move(url),
                                  std::move(path),
                                  [this](const fs::path& written) { SetTextureData(written); });
}

Routine CPConfirmationWindow::DownloadVideo(Game&, std::string url, fs::path path) {
    CPApplication* application = app();
    return MediaDownload::Video(this, application ? application->model() : nullptr, std::move(url),
                                std::move(path), [this](const fs::path& written) { SetVideoData(written); });
}

float CPConfirmationWindow::FittedWidth(int mediaWidth, int mediaHeight, float iconHeight) {
    if (mediaWidth <= 0 || mediaHeight <= 0) return 0;
    return std::trunc(static_cast<float>(mediaWidth) / static_cast<float>(mediaHeight) * iconHeight);
}

void CPConfirmationWindow::FitIcon(int mediaWidth, int mediaHeight) {
    if (!icon) return;
    auto* rect = icon->GetComponent<UIRect>();
    if (!rect) return;
    const float width = FittedWidth(mediaWidth, mediaHeight, rect->sizeDelta.y);
    if (width > 0) rect->sizeDelta.x = width;
}

void CPConfirmationWindow::SetTextureData(const fs::path& path) {
    try {
        if (videoPlayer) videoPlayer->Stop();
        const auto texture = CPModel::LoadTextureFile(path);
        if (!icon || !texture) return;
        icon->texture = texture->name;
        FitIcon(texture->width, texture->height);
    } catch (const std::exception& e) {
        Log(e.what());
    }
}

void CPConfirmationWindow::SetVideoData(const fs::path& path) {
    CheckVideoDimensions(path.string());
    if (icon) icon->texture = kVideoTexture;
    if (!videoPlayer) return;
    videoPlayer->setEnabled(true);
    videoPlayer->targetTexture = kVideoTexture;
    videoPlayer->isLooping = true;
    videoPlayer->url = path.string();
    videoPlayer->Play();
}

void CPConfirmationWindow::CheckVideoDimensions(const std::string& url) {
    // A throwaway player learns the size, so the window's own player can keep
    // showing the small video meanwhile.
    GameObject* temp = GameObject::Create("Temp video for " + url);
    const std::string target = "CP/Temp/" + std::to_string(reinterpret_cast<std::uintptr_t>(temp));
    RenderTexture::Register(target, 1, 1, 0);
    auto* probe = temp->AddComponent<VideoPlayer>();
    probe->targetTexture = target;
    probe->url = url;
    Ref<GameObject> tempRef = temp;
    Ref<CPConfirmationWindow> self = this;
    auto finish = [tempRef, self, target](VideoPlayer* player, bool prepared) {
        if (prepared && self) self->FitIcon(player->width(), player->height());
        RenderTexture::Unregister(target);
        if (GameObject* go = tempRef.get()) GameObject::Destroy(go);
    };
    probe->prepareCompleted.Add(
        Delegate<VideoPlayer*>::Closure([finish](VideoPlayer* p) { finish(p, true); }));
    probe->errorReceived.Add(Delegate<VideoPlayer*, const std::string&>::Closure(
        [finish](VideoPlayer* p, const std::string&) { finish(p, false); }));
    probe->Prepare();
}

}  // namespace Halvorn::Core::CrossPromotion
