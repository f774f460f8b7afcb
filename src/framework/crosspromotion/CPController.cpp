#include "framework/crosspromotion/CPController.h"

#include <algorithm>
#include <any>
#include <array>
#include <exception>

#include "framework/crosspromotion/CPApplication.h"
#include "framework/crosspromotion/CPConfirmationWindow.h"
#include "framework/crosspromotion/CPNotification.h"
#include "framework/crosspromotion/CPWidget.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

using namespace platform;

namespace Halvorn::Core::CrossPromotion {

namespace {
Game* GameIn(const MVC::NotificationData& data) {
    if (data.empty()) return nullptr;
    const auto* game = std::any_cast<Game*>(&data[0]);
    return game ? *game : nullptr;
}

constexpr std::array<std::string_view, 6> kRecognised{
    CPNotification::AdvertiseWidgetVideoClicked,      CPNotification::AdvertiseWidgetIconClicked,
    CPNotification::AdvertiseWidgetIconImpression,    CPNotification::AdvertiseWidgetVideoImpression,
    CPNotification::AdvertiseWindowGameNameConfirmed, "scene.start"};
}  // namespace

void CPController::OnNotification(std::string_view p_event, MVC::Element*,
                                  const MVC::NotificationData& p_data) {
    CPApplication* application = app();
    CPModel* model = application ? application->model() : nullptr;
    CPView* view = application ? application->view() : nullptr;
    if (p_event == CPNotification::AdvertiseLoaded) {
        // Before any widget has registered there is nothing to show yet.
        if (CPWidget* widget = view ? view->widget.get() : nullptr) widget->Show();
    } else if (p_event == CPNotification::AdvertiseWidgetRefreshRequest) {
        PrepareNextAdvertisement();
    } else if (p_event == CPNotification::AdvertiseWidgetClicked) {
        if (model && model->ShowDirectlyFromWidget) {
            OpenUrl(GameIn(p_data));
            PrepareNextAdvertisement();
        } else if (CPConfirmationWindow* window = view ? view->confirmationWindow.get() : nullptr) {
            window->Show(GameIn(p_data));
        }
    } else if (p_event == CPNotification::AdvertiseWindowConfirmed) {
        CPConfirmationWindow* window = view ? view->confirmationWindow.get() : nullptr;
        OpenUrl(window ? window->shownGame : nullptr);
        PrepareNextAdvertisement();
    } else if (p_event == CPNotification::AdvertiseWindowCanceled) {
        PrepareNextAdvertisement();
    } else if (std::find(kRecognised.begin(), kRecognised.end(), p_event) == kRecognised.end()) {
        ::Log::Info("Unhandled event: " + std::string(p_event));
    }
}

void CPController::PrepareNextAdvertisement() {
    queue.push_back([this] {
        if (CPApplication* application = app())
            if (CPModel* model = application->model()) model->PrepareNextAdvertisement();
    });
}

void CPController::OpenUrl(const Game* game) {
    if (!game) {
        CPApplication* application = app();
        CPModel* model = application ? application->model() : nullptr;
        game = model ? model->currentGame : nullptr;
    }
    if (!game) return;
    Application::OpenURL(game->GetDownloadUrl());
}

void CPController::Update() {
    if (queue.empty()) return;
    auto action = std::move(queue.front());
    queue.pop_front();
    action();
}

}  // namespace Halvorn::Core::CrossPromotion
