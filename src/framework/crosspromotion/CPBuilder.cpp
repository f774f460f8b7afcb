#include "framework/crosspromotion/CPBuilder.h"

#include <exception>

#include "framework/core/config/GameConfig.h"
#include "framework/crosspromotion/CPApplication.h"
#include "framework/crosspromotion/CPConfirmationWindow.h"
#include "framework/crosspromotion/CPModel.h"
#include "framework/crosspromotion/CPWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RenderTexture.h"
#include "platform/system/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiBuilder.h"
#include "platform/video/VideoPlayer.h"

using namespace platform;

namespace Halvorn::Core::CrossPromotion {

namespace {
GameObject* Box(const char* name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 size = {0, 0}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rect = go->AddComponent<UIRect>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = size;
    return go;
}

Text* Label(const char* name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, int fontSize,
            TextAnchor align) {
    auto* text = Box(name, parent, anchorMin, anchorMax)->AddComponent<Text>();
    text->color = Color::White();
    text->fontSize = fontSize;
    text->alignment = align;
    text->raycastTarget = false;
    return text;
}

Button* WindowButton(const char* name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Color color,
                     Text*& label) {
    GameObject* go = Box(name, parent, anchorMin, anchorMax);
    go->AddComponent<Image>()->color = color;
    label = Label("Text", go->transform(), {0, 0}, {1, 1}, 28, TextAnchor::MiddleCenter);
    return go->AddComponent<Button>();
}

CPWidget* BuildWidget(Transform* canvas) {
    GameObject* holder = Box("CPWidget", canvas, {0, 0}, {0, 0}, {260, 190});
    holder->GetComponent<UIRect>()->pivot = {0, 0};
    holder->GetComponent<UIRect>()->setAnchoredPosition({16, 16});
    GameObject* root = Box("Widget", holder->transform(), {0, 0}, {1, 1});
    root->AddComponent<Image>()->color = Color{0.98f, 0.78f, 0.25f, 1};  // a frame that reads as an offer
    auto* button = root->AddComponent<Button>();
    GameObject* media = Box("Media", root->transform(), {0.04f, 0.2f}, {0.96f, 0.96f});
    auto* image = media->AddComponent<RawImage>();
    image->raycastTarget = false;
    auto* player = media->AddComponent<VideoPlayer>();
    player->setEnabled(false);
    GameObject* label = Box("AdvertisingLabel", root->transform(), {0, 0}, {1, 0.2f});
    Text* caption = Label("Text", label->transform(), {0, 0}, {1, 1}, 20, TextAnchor::MiddleCenter);
    caption->text = "More games";
    caption->color = Color{0.12f, 0.1f, 0.08f, 1};
    caption->fontStyle = Text::FontStyle::Bold;

    auto* widget = holder->AddComponent<CPWidget>();
    widget->widget = root;
    widget->image = image;
    widget->button = button;
    widget->advertisngLabel = label;
    widget->videoPlayer = player;
    return widget;
}

CPConfirmationWindow* BuildWindow(Transform* canvas) {
    GameObject* holder = Box("CPConfirmationWindow", canvas, {0, 0}, {1, 1});
    GameObject* root = Box("Window", holder->transform(), {0, 0}, {1, 1});
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};  // dims and blocks the menu
    GameObject* panel = Box("Panel", root->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {820, 600});
    panel->AddComponent<Image>()->color = Color{0.12f, 0.13f, 0.16f, 0.98f};

    auto* window = holder->AddComponent<CPConfirmationWindow>();
    window->window = root;
    window->title =
        Label("Title", panel->transform(), {0.05f, 0.86f}, {0.95f, 0.97f}, 38, TextAnchor::MiddleCenter);
    window->title->fontStyle = Text::FontStyle::Bold;
    window->advertisingLabel = Label("AdvertisingLabel", panel->transform(), {0.05f, 0.8f}, {0.95f, 0.86f},
                                     18, TextAnchor::MiddleCenter);
    window->advertisingLabel->text = "Another game from our studio";
    GameObject* media = Box("Icon", panel->transform(), {0.5f, 0.56f}, {0.5f, 0.56f}, {533, 300});
    window->icon = media->AddComponent<RawImage>();
    window->icon->raycastTarget = false;
    window->videoPlayer = media->AddComponent<VideoPlayer>();
    window->videoPlayer->setEnabled(false);
    window->description =
        Label("Description", panel->transform(), {0.06f, 0.17f}, {0.94f, 0.3f}, 22, TextAnchor::MiddleCenter);
    Text* label = nullptr;
    window->cancelButton = WindowButton("CancelButton", panel->transform(), {0.08f, 0.03f}, {0.46f, 0.14f},
                                        Color{0.35f, 0.35f, 0.4f, 1}, label);
    window->cancelButtonLabel = label;
    window->okButton = WindowButton("OkButton", panel->transform(), {0.54f, 0.03f}, {0.92f, 0.14f},
                                    Color{0.18f, 0.62f, 0.32f, 1}, label);
    window->okButtonLabel = label;
    return window;
}
}  // namespace

CPApplication* CPBuilder::Build(Transform* widgetParent, const std::string& catalogueUrl) {
    std::string url = !catalogueUrl.empty() ? catalogueUrl : catalogueUrlOverride;
    if (url.empty()) {
        try {
            url = CPModel::ConfiguredCatalogueUrl();
        } catch (const std::exception& e) {
            Log::Warning("Cross-promotion off: {}", e.what());
        }
    }
    if (url.empty()) return nullptr;
    // Components wake once the whole tree is wired, wherever Build is called from.
    Engine::ConstructionScope scope;
    // The application and its window live for the run, so the catalogue is
    // fetched once per start; a menu built again only gets a new widget,
    // which registers itself with the application as it wakes.
    if (auto* running = FindObjectOfType<CPApplication>(true)) {
        if (widgetParent) BuildWidget(widgetParent);
        return running;
    }

    RenderTexture::Register(CPWidget::kVideoTexture, 512, 512, 0);
    RenderTexture::Register(CPConfirmationWindow::kVideoTexture, 1024, 1024, 0);

    GameObject* root = GameObject::Create("CrossPromotion");
    auto* application = root->AddComponent<CPApplication>();
    GameObject::Create("Model", root->transform())->AddComponent<CPModel>()->catalogueUrl = url;
    auto* view = GameObject::Create("View", root->transform())->AddComponent<CPView>();
    GameObject::Create("Controller", root->transform())->AddComponent<CPController>();

    GameObject* canvasObject = UiBuilder::ScreenCanvas("CrossPromotionCanvas", kSortingOrder);
    // The window is built last so that it draws over the widget.
    view->widget = BuildWidget(widgetParent ? widgetParent : canvasObject->transform());
    view->confirmationWindow = BuildWindow(canvasObject->transform());
    GameObject::DontDestroyOnLoad(root);
    GameObject::DontDestroyOnLoad(canvasObject);
    return application;
}

}  // namespace Halvorn::Core::CrossPromotion
