#include "app/menu/SplashScene.h"

#include "app/menu/MenuWidgets.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/menu/AudioController.h"
#include "progression/menu/SplashScreen.h"
#include "progression/menu/VersionNumberLabel.h"

using namespace platform;

void SplashScene::Build() {
    // A camera that clears to the backdrop's colour: the window never shows
    // an undrawn frame while the interface comes up.
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = {0.13f, 0.16f, 0.32f, 1};

    GameObject::Create("AudioController")->AddComponent<AudioController>();

    GameObject* canvas = MenuWidgets::Canvas("SplashCanvas");
    Transform* c = canvas->transform();
    MenuWidgets::Fill("Backdrop", c)->AddComponent<Image>()->color = {0.13f, 0.16f, 0.32f, 1};
    MenuWidgets::Panel("Glow", c, {0.5f, 0.5f}, {0, 70}, {760, 260}, {0.26f, 0.32f, 0.62f, 0.55f});
    MenuWidgets::Title("Title", c, "GOBBLE ARENA", 96, {0.5f, 0.5f}, {0, 90}, {1000, 130});
    MenuWidgets::Label("Tagline",
                       MenuWidgets::Element("TaglineBox", c, {0.5f, 0.5f}, {0, 10}, {800, 40})->transform(),
                       "Eat, grow, lead the ranking", 30, TextAnchor::MiddleCenter, MenuLook::kGold);

    MenuWidgets::Panel("BarBack", c, {0.5f, 0.5f}, {0, -120}, {640, 28}, {0.05f, 0.06f, 0.12f, 0.9f});
    Image* fill = MenuWidgets::Panel("BarFill", c, {0.5f, 0.5f}, {0, -120}, {632, 20}, MenuLook::kPlay);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->setFillAmount(0);
    MenuWidgets::Label("Loading",
                       MenuWidgets::Element("LoadingBox", c, {0.5f, 0.5f}, {0, -165}, {640, 40})->transform(),
                       "Loading...", 24, TextAnchor::MiddleCenter, {0.8f, 0.84f, 1, 1});

    GameObject* version = MenuWidgets::Element("Version", c, {1, 0}, {-130, 24}, {240, 30});
    auto* versionText = MenuWidgets::Label("VersionText", version->transform(), "", 18,
                                           TextAnchor::MiddleRight, {0.75f, 0.78f, 0.9f, 1});
    version->AddComponent<VersionNumberLabel>()->versionLabel = versionText;

    auto* splash = GameObject::Create("SplashScreen")->AddComponent<SplashScreen>();
    splash->fillImage = fill;
}
