#include "framework/crosspromotion/CPWidget.h"

#include <exception>

#include "framework/crosspromotion/CPApplication.h"
#include "framework/crosspromotion/CPNotification.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"

using namespace platform;

namespace Halvorn::Core::CrossPromotion {

namespace {
CPModel* ModelOf(CPApplication* application) { return application ? application->model() : nullptr; }
}  // namespace

void CPWidget::OnEnable() {
    try {
        CPApplication* application = app();
        if (application)
            if (CPView* view = application->view()) view->widget = this;
        if (image) image->setEnabled(false);
        if (advertisngLabel) advertisngLabel->SetActive(false);
        if (videoPlayer)
            videoPlayer->errorReceived.Add(
                Delegate<VideoPlayer*, const std::string&>::Bind<&CPWidget::VideoFailed>(this));
        Show();
        const CPModel* model = ModelOf(application);
        const float rate = model ? model->WidgetRefreshRate : 180.0f;
        const float every = rate > 0 ? rate : kMinRefreshSeconds;
        refresh_ = InvokeRepeating([this] { CallRefresh(); }, every, every);
    } catch (const std::exception&) {
        Hide();
    }
}

void CPWidget::OnDisable() {
    CancelInvoke(refresh_);
    if (videoPlayer)
        videoPlayer->errorReceived.Remove(
            Delegate<VideoPlayer*, const std::string&>::Bind<&CPWidget::VideoFailed>(this));
}

void CPWidget::Show() {
    try {
        const Game* game = ModelOf(app()) ? ModelOf(app())->currentGame : nullptr;
        if (!game || (!game->Icon && game->VideoPath.empty())) {
            Hide();
            return;
        }
        if (game->IsVideoEnabled && videoPlayer) {
            image->texture = kVideoTexture;
            videoPlayer->setEnabled(true);
            videoPlayer->targetTexture = kVideoTexture;
            videoPlayer->isLooping = true;
            videoPlayer->url = game->VideoPath;
            videoPlayer->Play();
        } else {
            if (videoPlayer) videoPlayer->setEnabled(false);
            if (!game->Icon) {
                Hide();
                return;
            }
            image->texture = game->Icon->name;
        }
        image->setEnabled(true);
        if (advertisngLabel) advertisngLabel->SetActive(true);
        button->onClick.Clear();
        button->onClick.Add(Delegate<>::Bind<&CPWidget::Tapped>(this));
        if (widget) widget->SetActive(true);
        Notify(game->IsVideoEnabled ? CPNotification::AdvertiseWidgetVideoImpression
                                    : CPNotification::AdvertiseWidgetIconImpression);
    } catch (const std::exception&) {
        Hide();
    }
}

void CPWidget::Hide() {
    if (widget) widget->SetActive(false);
}

void CPWidget::CallRefresh() { Notify(CPNotification::AdvertiseWidgetRefreshRequest); }

void CPWidget::Tapped() {
    Game* game = ModelOf(app()) ? ModelOf(app())->currentGame : nullptr;
    const bool video = game && game->IsVideoEnabled;
    Notify(video ? CPNotification::AdvertiseWidgetVideoClicked : CPNotification::AdvertiseWidgetIconClicked);
    Notify(CPNotification::AdvertiseWidgetClicked, {game});
}

void CPWidget::VideoFailed(VideoPlayer*, const std::string&) {
    // A file that does not play: show the game's icon instead.
    CPModel* model = ModelOf(app());
    if (!model || !model->currentGame || !model->currentGame->IsVideoEnabled) return;
    model->FallBackToIcon(*model->currentGame);
    Show();
}

}  // namespace Halvorn::Core::CrossPromotion
