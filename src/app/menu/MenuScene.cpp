#include "app/menu/MenuScene.h"

#include <array>
#include <exception>
#include <string>

#include "app/looks/MenuSprites.h"
#include "app/menu/AchievementProgress.h"
#include "app/menu/DisplayControlsPanel.h"
#include "app/menu/LoadingPictureSize.h"
#include "app/menu/MenuChoiceLabels.h"
#include "app/menu/MenuWidgets.h"
#include "framework/core/config/GameConfig.h"
#include "framework/crosspromotion/CPBuilder.h"
#include "framework/fire/settings/AdvertisingSettings.h"
#include "match/PointsText.h"
#include "match/RewardVideoButton.h"
#include "match/gameManageMain.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "progression/achievements/GameServicesButtons.h"
#include "progression/dialogs/DialogManager.h"
#include "progression/heroes/MenuHeroRotation.h"
#include "progression/menu/AudioButton.h"
#include "progression/menu/AudioController.h"
#include "progression/menu/DisplayControlsDialog.h"
#include "progression/menu/GameModeChooser.h"
#include "progression/menu/LoadingImageRandom.h"
#include "progression/menu/MapChooser.h"
#include "progression/menu/MenuButtons.h"
#include "progression/menu/MenuQuitDialog.h"
#include "progression/menu/SettingsDialog.h"
#include "progression/menu/SkinChooserUI.h"
#include "progression/menu/VersionNumberLabel.h"
#include "progression/menu/VolumeSlider.h"
#include "progression/quests/DailyQuestsDialog.h"
#include "progression/quests/DailyQuestsMultiplyWindow.h"
#include "progression/quests/DailyQuestsUIManager.h"

using namespace platform;

namespace {
using W = MenuWidgets;
using namespace MenuLook;

template <auto Handler, typename Target>
Delegate<> On(Target* target) {
    return Delegate<>::Bind<Handler>(target);
}

std::string PrivacyAddress() {
    try {
        return Halvorn::Core::GameConfig::Instance().privacy_policy_url;
    } catch (const std::exception&) {
        return {};  // the button logs it when pressed
    }
}

GameObject* Prop(const std::string& name, const char* mesh, Vec3 position, Vec3 scale, Color color) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(position);
    go->transform()->setLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(mesh);
    r->material.SetColor("_Color", {color.r, color.g, color.b, color.a});
    return go;
}

void BuildStage() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 2.5f, -7.5f});
    cam->transform()->setEulerAngles({13, 0, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 38;
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = {0.20f, 0.27f, 0.50f, 1};

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->setEulerAngles({35, -30, 0});
    sun->AddComponent<Light>()->intensity = 1.1f;

    Prop("Floor", "box", {0, -0.6f, 6}, {40, 1, 30}, {0.17f, 0.22f, 0.42f, 1});
    Prop("StandBase", "cylinder", {0, -0.05f, 0}, {3.0f, 0.2f, 3.0f}, {0.93f, 0.66f, 0.18f, 1});
    Prop("StandTop", "cylinder", {0, 0.08f, 0}, {2.6f, 0.1f, 2.6f}, {1.0f, 0.86f, 0.40f, 1});

    GameObject* holder = GameObject::Create("DinoHolder");
    holder->setTag("dinoHolder");
    holder->transform()->setPosition({0, 0.13f, 0});
    holder->transform()->setEulerAngles({0, 180, 0});  // the hero faces the camera
    holder->AddComponent<MenuHeroRotation>()->heroHolder = holder;
}

// A button with a small caption over a bigger value ("MODE" / "Classic").
Text* ChoiceButton(const std::string& name, Transform* parent, const std::string& caption, Vec2 offset,
                   Delegate<> onClick) {
    Button* b = W::MakeButton(name, parent, "", {0.5f, 0}, offset, {250, 80}, kBlue, onClick);
    GameObject* top = W::Element("Caption", b->transform(), {0.5f, 1}, {0, -18}, {240, 24});
    W::Label("Text", top->transform(), caption, 18, TextAnchor::MiddleCenter, {0.8f, 0.9f, 1, 1});
    GameObject* value = W::Element("Value", b->transform(), {0.5f, 0}, {0, 28}, {240, 40});
    Text* t = W::Label("Text", value->transform(), "", 30);
    t->fontStyle = Text::FontStyle::Bold;
    return t;
}

// A full-screen panel faded in over the main one, with a title and a back button.
GameObject* Overlay(const std::string& name, Transform* canvas, const std::string& title, Vec2 size) {
    GameObject* panel = W::Fill(name, canvas);
    panel->AddComponent<Image>()->color = kDimmed;  // dims the stage, catches presses
    W::Panel("Window", panel->transform(), {0.5f, 0.5f}, {0, 0}, size, kWindow);
    W::Title("Title", panel->transform(), title, 44, {0.5f, 0.5f}, {0, size.y / 2 - 46}, {size.x, 60});
    return panel;
}

void BuildHeroArea(Transform* main, MenuButtons& menu) {
    menu.dinoName = W::Title("HeroName", main, "", 60, {0.5f, 1}, {0, -62}, {700, 80});

    W::MakeButton("PrevHero", main, "<", {0.5f, 0.5f}, {-290, 30}, {88, 88}, kPanel,
                  On<&MenuButtons::PreviousDino>(&menu), 56);
    W::MakeButton("NextHero", main, ">", {0.5f, 0.5f}, {290, 30}, {88, 88}, kPanel,
                  On<&MenuButtons::NextDino>(&menu), 56);
}

void BuildSkins(Transform* main, SkinChooserUI& skins) {
    GameObject* row = W::Element("Skins", main, {0.5f, 0}, {0, 196}, {420, 72});
    for (int i = 0; i < 5; ++i) {
        Button* b =
            W::MakeButton("Skin" + std::to_string(i), row->transform(), "", {0.5f, 0.5f},
                          {static_cast<float>(i - 2) * 84, 0}, {64, 64}, Color::White(), Delegate<>{});
        // SelectSkin takes the button's index; nothing removes these, so a closure will do.
        b->onClick.Add(Delegate<>::Closure([chooser = Ref<SkinChooserUI>(&skins), i] {
            if (chooser) chooser->SelectSkin(i);
        }));
        W::Element("SelectedImage", b->transform(), {0.5f, 0.5f}, {0, 0}, {80, 80})
            ->AddComponent<Image>()
            ->sprite = "skin_frame";
        GameObject* badge = W::Element("LockedImage", b->transform(), {1, 0}, {-6, 6}, {30, 30});
        badge->AddComponent<Image>()->sprite = "lock";
        badge->GetComponent<Image>()->raycastTarget = false;
        b->transform()->Find("SelectedImage")->gameObject()->GetComponent<Image>()->raycastTarget = false;
        skins.SkinButtons.push_back(b->gameObject());
    }
    GameObject* panel = W::Element("SkinLocked", main, {0.5f, 0}, {0, 262}, {560, 48});
    panel->AddComponent<Image>()->color = kPanel;
    skins.unlockLabel = W::Label("UnlockText", panel->transform(), "", 22);
    skins.unlockLabel->wrap = true;
    skins.skinLockedPanel = panel;
}

void BuildCorners(Transform* main, MenuButtons& menu) {
    // Upper left: the balance, the name and the daily quests.
    GameObject* balance = W::Element("Balance", main, {0, 1}, {150, -44}, {260, 56});
    balance->AddComponent<Image>()->color = kPanel;
    W::Element("Coin", balance->transform(), {0, 0.5f}, {32, 0}, {40, 40})->AddComponent<Image>()->sprite =
        "coin";
    GameObject* points = W::Element("Points", balance->transform(), {0, 0.5f}, {150, 0}, {180, 44});
    Text* pointsText = W::Label("Text", points->transform(), "0", 30, TextAnchor::MiddleLeft, kGold);
    pointsText->fontStyle = Text::FontStyle::Bold;
    points->AddComponent<PointsText>()->pointsText = pointsText;

    Button* quests = W::MakeButton("QuestsButton", main, "Daily quests", {0, 1}, {150, -112}, {260, 56},
                                   kGreen, Delegate<>{}, 24);
    GameObject* badge = W::Element("Counter", quests->transform(), {1, 1}, {-6, -6}, {34, 34});
    badge->AddComponent<Image>()->color = {0.90f, 0.22f, 0.25f, 1};
    auto* ui = quests->gameObject()->AddComponent<DailyQuestsUIManager>();
    ui->questsAvailable = W::Label("Text", badge->transform(), "0", 20);
    quests->onClick.Add(On<&DailyQuestsUIManager::Show>(ui));

    GameObject* nameBox = W::Element("YourName", main, {0, 1}, {150, -176}, {260, 50});
    nameBox->AddComponent<Image>()->color = {1, 1, 1, 0.92f};
    auto* field = nameBox->AddComponent<InputField>();
    field->placeholder = "Your name";
    field->characterLimit = 16;
    field->textComponent = W::Label("Text", nameBox->transform(), "", 24, TextAnchor::MiddleCenter, kInk);
    GameObject* limit = W::Element("NameLimit", main, {0, 1}, {234, -214}, {92, 20});
    field->limitLabel = W::Label("Text", limit->transform(), "", 15, TextAnchor::MiddleRight, kMuted);

    // Upper right: settings and privacy in one row; the column under them is
    // the game services' place.
    W::MakeButton("SettingsButton", main, "Settings", {1, 1}, {-232, -44}, {160, 56}, kGrey,
                  On<&MenuButtons::OpenSettings>(&menu), 24);
    W::MakeButton("PrivacyButton", main, "Privacy", {1, 1}, {-84, -44}, {128, 56}, kGrey,
                  On<&MenuButtons::OpenPrivacyPolicy>(&menu), 22);
    // A browser that does not open shows nothing: the address stays in view
    // for a player to open by hand.
    GameObject* address = W::Element("PrivacyAddress", main, {1, 1}, {-170, -84}, {320, 20});
    W::Label("Text", address->transform(), PrivacyAddress(), 14, TextAnchor::MiddleRight, kMuted);
    GameServicesButtons::AddTo(main, {1, 1}, {-166, -159}, {292, 122});
    GameObject* version = W::Element("Version", main, {1, 0}, {-110, 16}, {220, 24});
    version->AddComponent<VersionNumberLabel>()->versionLabel =
        W::Label("Text", version->transform(), "", 15, TextAnchor::MiddleCenter, {0.75f, 0.78f, 0.9f, 1});

    // The start button stores the name; the name field is its source.
    auto* start = main->gameObject()->AddComponent<gameManageMain>();
    start->yourNameText = field;
}

void BuildPlayRow(Transform* main, MenuButtons& menu, gameManageMain& start) {
    menu.playButton = W::MakeButton("PlayButton", main, "PLAY", {0.5f, 0}, {0, 84}, {300, 100}, kPlay,
                                    On<&gameManageMain::btnStart>(&start), 56);
    auto* labels = main->gameObject()->AddComponent<MenuChoiceLabels>();
    labels->modeLabel =
        ChoiceButton("ModeButton", main, "MODE", {-300, 84}, On<&MenuButtons::ChangeMode>(&menu));
    labels->mapLabel = ChoiceButton("MapButton", main, "MAP", {300, 84}, On<&MenuButtons::ChangeMap>(&menu));
    menu.changeMapButton = GameObject::Find("MenuCanvas/Main/MapButton");
}

// A locked hero is bought, not played: its panel takes PLAY's place (drawn
// over it, so it is built after it) with the lock, the buy button and what the
// balance lacks. Down there it covers neither the hero nor the corner columns,
// which leave little room at the top of a 4:3 screen.
void BuildLockedPanel(Transform* main, MenuButtons& menu) {
    GameObject* locked = W::Element("HeroLocked", main, {0.5f, 0}, {0, 84}, {340, 100});
    locked->AddComponent<Image>()->color = {kPanel.r, kPanel.g, kPanel.b, 1};  // PLAY must not show through
    Transform* l = locked->transform();
    W::Element("Lock", l, {0, 1}, {30, -28}, {36, 36})->AddComponent<Image>()->sprite = "lock";
    GameObject* lockedText = W::Element("LockedText", l, {0, 1}, {104, -28}, {100, 36});
    W::Label("Text", lockedText->transform(), "LOCKED", 22, TextAnchor::MiddleLeft, {0.85f, 0.87f, 0.95f, 1});
    Button* buy = W::MakeButton("BuyButton", l, "", {1, 1}, {-90, -28}, {164, 46}, kGreen,
                                On<&MenuButtons::BuyDino>(&menu));
    buy->disabledColor = {0.45f, 0.45f, 0.5f, 0.85f};
    W::Element("Coin", buy->transform(), {0, 0.5f}, {24, 0}, {30, 30})->AddComponent<Image>()->sprite =
        "coin";
    GameObject* price = W::Element("Price", buy->transform(), {0, 0.5f}, {106, 0}, {120, 40});
    menu.dinoPrice = W::Label("Text", price->transform(), "", 26, TextAnchor::MiddleLeft);
    menu.dinoPrice->fontStyle = Text::FontStyle::Bold;
    GameObject* missing = W::Element("PointsMissing", l, {0.5f, 0}, {0, 20}, {320, 26});
    menu.pointsMissing = W::Label("Text", missing->transform(), "", 18, TextAnchor::MiddleCenter, kGold);
    menu.dinoLockedPanel = locked;
    menu.buyButtonNormal = buy;
}

GameModeChooser::ModeUI ModeCard(const std::string& name, Transform* panel, const std::string& title,
                                 const std::string& description, float x, Delegate<> onClick) {
    Button* card = W::MakeButton(name, panel, "", {0.5f, 0.5f}, {x, -10}, {360, 250}, kBlue, onClick);
    W::Title("Title", card->transform(), title, 38, {0.5f, 1}, {0, -50}, {340, 50});
    GameObject* box = W::Element("Description", card->transform(), {0.5f, 0.5f}, {0, -10}, {320, 80});
    GameModeChooser::ModeUI ui;
    ui.description = W::Label("Text", box->transform(), description, 22);
    ui.description->wrap = true;
    GameObject* selected = W::Element("Selected", card->transform(), {0.5f, 0}, {0, 30}, {200, 40});
    selected->AddComponent<Image>()->color = kGold;
    W::Label("Text", selected->transform(), "SELECTED", 22, TextAnchor::MiddleCenter, kInk)->fontStyle =
        Text::FontStyle::Bold;
    ui.selected = selected;
    return ui;
}

void BuildModePanel(Transform* canvas, CanvasGroup* main) {
    GameObject* panel = Overlay("ModePanel", canvas, "Game mode", {860, 470});
    auto* chooser = panel->AddComponent<GameModeChooser>();
    chooser->mainCG = main;
    chooser->gameModeCG = W::FadingGroup(panel);
    chooser->classic = ModeCard("Classic", panel->transform(), "Classic", "", -190,
                                On<&GameModeChooser::SelectClassic>(chooser));
    chooser->battleRoyale =
        ModeCard("BattleRoyale", panel->transform(), "Battle Royale", "Last one standing wins", 190,
                 On<&GameModeChooser::SelectBattleRoyale>(chooser));
    W::MakeButton("Back", panel->transform(), "Back", {0.5f, 0.5f}, {0, -195}, {220, 56}, kGrey,
                  On<&GameModeChooser::Hide>(chooser));
}

void BuildMapPanel(Transform* canvas, CanvasGroup* main) {
    GameObject* panel = Overlay("MapPanel", canvas, "Choose a map", {1060, 440});
    auto* chooser = panel->AddComponent<MapChooser>();
    chooser->mainCG = main;
    chooser->mapChooserCG = W::FadingGroup(panel);
    GameObject* row = W::Element("Maps", panel->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 200});
    static const Color colours[] = {{0.45f, 0.50f, 0.58f, 1},
                                    {0.30f, 0.42f, 0.70f, 1},
                                    {0.80f, 0.62f, 0.35f, 1},
                                    {0.40f, 0.62f, 0.32f, 1}};
    const std::array<Delegate<>, 4> handlers{
        On<&MapChooser::SetCity>(chooser), On<&MapChooser::SetSciFi>(chooser),
        On<&MapChooser::SetPirate>(chooser), On<&MapChooser::SetTown>(chooser)};
    for (int m = 0; m < 4; ++m) {
        const std::string name = ToString(static_cast<Map>(m));
        Button* card = W::MakeButton(name, row->transform(), MenuChoiceLabels::MapCaption(m), {0.5f, 0.5f},
                                     {static_cast<float>(m) * 245 - 367.5f, 0}, {225, 180}, colours[m],
                                     handlers[static_cast<std::size_t>(m)], 32);
        GameObject* circle = W::Element("Circle", card->transform(), {1, 1}, {-26, -26}, {40, 40});
        auto* disc = circle->AddComponent<Image>();
        disc->color = {1, 1, 1, 0.9f};
        disc->raycastTarget = false;
        auto* tick =
            W::Element("Tick", circle->transform(), {0.5f, 0.5f}, {0, 0}, {34, 34})->AddComponent<Image>();
        tick->sprite = "tick";
        tick->raycastTarget = false;
        chooser->maps.push_back(card->gameObject());
    }
    W::MakeButton("Back", panel->transform(), "Back", {0.5f, 0.5f}, {0, -175}, {220, 56}, kGrey,
                  On<&MapChooser::Hide>(chooser));
}

void BuildSettingsPanel(Transform* canvas, CanvasGroup* main) {
    GameObject* panel = Overlay("SettingsPanel", canvas, "Settings", {620, 540});
    auto* dialog = panel->AddComponent<SettingsDialog>();
    dialog->mainCG = main;
    dialog->gameModeCG = W::FadingGroup(panel);
    auto* audio = panel->AddComponent<AudioButton>();
    Button* sound = W::MakeButton("SoundSwitch", panel->transform(), "", {0.5f, 0.5f}, {0, 130}, {300, 84},
                                  kBlue, On<&AudioButton::ChangeAudioStatus>(audio));
    audio->image =
        W::Element("Icon", sound->transform(), {0, 0.5f}, {52, 0}, {56, 56})->AddComponent<Image>();
    audio->image->raycastTarget = false;
    audio->label = W::Label(
        "Label", W::Element("LabelBox", sound->transform(), {0.5f, 0.5f}, {36, 0}, {180, 76})->transform(),
        "", 26);
    struct Line {
        const char* name;
        const char* parameter;
    };
    static constexpr Line lines[] = {
        {"Master", "Master"}, {"Music", "MusicVolume"}, {"Effects", "EffectsVolume"}};
    std::array<Ref<GameObject>*, 3> slots{&audio->slider1, &audio->slider2, &audio->slider3};
    for (int i = 0; i < 3; ++i) {
        const Line& l = lines[i];
        GameObject* line = W::Element(std::string(l.name) + "Volume", panel->transform(), {0.5f, 0.5f},
                                      {0, 40 - 58.0f * static_cast<float>(i)}, {500, 44});
        W::Label("Name", W::Element("NameBox", line->transform(), {0, 0.5f}, {55, 0}, {110, 40})->transform(),
                 l.name, 22, TextAnchor::MiddleLeft);
        GameObject* bar = W::Element("Slider", line->transform(), {0.5f, 0.5f}, {10, 0}, {260, 22});
        auto* slider = bar->AddComponent<Slider>();
        slider->handle = true;
        slider->setValue(1);
        auto* volume = line->AddComponent<VolumeSlider>();
        volume->parameter = l.parameter;
        volume->slider = slider;
        volume->valueLabel = W::Label(
            "Value", W::Element("ValueBox", line->transform(), {1, 0.5f}, {-45, 0}, {90, 40})->transform(),
            "", 22, TextAnchor::MiddleRight, kGold);
        *slots[static_cast<std::size_t>(i)] = line;
    }
    Button* difficulty =
        W::MakeButton("Difficulty", panel->transform(), SettingsDialog::DifficultyCaption(), {0.5f, 0.5f},
                      {0, -136}, {300, 44}, kBlue, On<&SettingsDialog::NextDifficulty>(dialog), 22);
    dialog->difficultyLabel = difficulty->GetComponentInChildren<Text>();
    W::MakeButton("Back", panel->transform(), "Back", {0.5f, 0.5f}, {-130, -220}, {220, 56}, kGrey,
                  On<&SettingsDialog::Hide>(dialog));
    DisplayControlsDialog* display = DisplayControlsPanel::Build(canvas, dialog->gameModeCG.get());
    W::MakeButton("DisplayControls", panel->transform(), "Display & Controls", {0.5f, 0.5f}, {130, -220},
                  {260, 56}, kBlue, On<&DisplayControlsDialog::Show>(display), 22);
}

void BuildAdditionalTime(Transform* canvas, MenuButtons& menu) {
    GameObject* offer = W::Fill("AdditionalTime", canvas);
    offer->AddComponent<Image>()->color = kDimmed;
    W::Panel("Window", offer->transform(), {0.5f, 0.5f}, {0, 0}, {620, 330}, kWindow);
    W::Title("Title", offer->transform(), "One more minute?", 44, {0.5f, 0.5f}, {0, 110}, {600, 60});
    GameObject* text = W::Element("Offer", offer->transform(), {0.5f, 0.5f}, {0, 30}, {560, 70});
    W::Label("Text", text->transform(), "Play one extra minute of this match\nfor 500 points", 26);
    Button* buy = W::MakeButton("Buy", offer->transform(), "  500", {0.5f, 0.5f}, {-140, -90}, {230, 64},
                                kGreen, On<&MenuButtons::BuyAdditionalMinute>(&menu), 30);
    W::Element("Coin", buy->transform(), {0, 0.5f}, {56, 0}, {36, 36})->AddComponent<Image>()->sprite =
        "coin";
    W::MakeButton("NoThanks", offer->transform(), "No, thanks", {0.5f, 0.5f}, {140, -90}, {230, 64}, kGrey,
                  On<&MenuButtons::DontBuyAdditionalMinute>(&menu), 26);
    offer->SetActive(false);
    menu.additionalTime = offer;
}

void BuildLoading(Transform* canvas, MenuButtons& menu) {
    GameObject* loading = W::Fill("LoadingPanel", canvas);
    auto* picture = loading->AddComponent<Image>();
    auto* turns = loading->AddComponent<LoadingImageRandom>();
    turns->image = picture;
    turns->images = MenuSprites::LoadingPictures();
    loading->AddComponent<LoadingPictureSize>()->image = picture;
    W::Panel("Strip", loading->transform(), {0.5f, 0}, {0, 70}, {2600, 90}, {0.02f, 0.03f, 0.08f, 0.7f});
    GameObject* text = W::Element("LoadingText", loading->transform(), {0.5f, 0}, {0, 70}, {700, 80});
    menu.loadingText = W::Label("Text", text->transform(), "", 44, TextAnchor::MiddleCenter);
    menu.loadingText->fontStyle = Text::FontStyle::Bold;
    loading->SetActive(false);
    menu.loadingPanel = loading;
}

void BuildQuestsDialog(Transform* canvas) {
    GameObject* holder = W::Fill("Dialogs", canvas);
    holder->AddComponent<DialogManager>();
    GameObject* d = W::Fill("QuestsDialog", holder->transform());
    d->AddComponent<Image>()->color = kDimmed;
    auto* dialog = d->AddComponent<DailyQuestsDialog>();
    dialog->closeWithEscape = true;
    W::Panel("Window", d->transform(), {0.5f, 0.5f}, {0, 0}, {900, 580}, kWindow);
    W::Title("Title", d->transform(), "Daily quests", 44, {0.5f, 0.5f}, {0, 240}, {800, 60});
    for (std::size_t i = 0; i < DailyQuestsManager::kSlots; ++i) {
        GameObject* row = W::Element("Row" + std::to_string(i), d->transform(), {0.5f, 0.5f},
                                     {0, 160 - 72.0f * static_cast<float>(i)}, {840, 62});
        row->AddComponent<Image>()->color = {1, 1, 1, 0.08f};
        dialog->questTexts[i] = W::Label(
            "Quest", W::Element("QuestBox", row->transform(), {0, 0.5f}, {280, 0}, {520, 56})->transform(),
            "", 22, TextAnchor::MiddleLeft);
        dialog->questTexts[i]->wrap = true;
        GameObject* reward = W::Element("Reward", row->transform(), {1, 0.5f}, {-270, 0}, {120, 50});
        W::Element("Coin", reward->transform(), {0, 0.5f}, {14, 0}, {26, 26})->AddComponent<Image>()->sprite =
            "coin";
        dialog->rewardLabels[i] = W::Label(
            "Text", W::Element("Amount", reward->transform(), {0.5f, 0.5f}, {16, 0}, {90, 40})->transform(),
            "", 24, TextAnchor::MiddleCenter, kGold);
        // The dialog binds its claim buttons to their slots itself when it wakes.
        dialog->claimButtons[i] = W::MakeButton("Claim", row->transform(), "Claim", {1, 0.5f}, {-90, 0},
                                                {150, 50}, kGreen, Delegate<>{}, 24);
        GameObject* done = W::Element("Done", row->transform(), {1, 0.5f}, {-90, 0}, {150, 50});
        W::Element("Tick", done->transform(), {0, 0.5f}, {30, 0}, {34, 34})->AddComponent<Image>()->sprite =
            "tick";
        W::Label("Text", W::Element("Caption", done->transform(), {0, 0.5f}, {95, 0}, {90, 40})->transform(),
                 "Done", 24, TextAnchor::MiddleLeft, kDone)
            ->fontStyle = Text::FontStyle::Bold;
        done->SetActive(false);
        dialog->doneMarks[i] = done;
    }
    W::MakeButton("Close", d->transform(), "Close", {0.5f, 0.5f}, {0, -245}, {220, 56}, kGrey,
                  On<&DailyQuestsDialog::Close>(dialog));

    GameObject* w = W::Fill("ClaimWindow", d->transform());
    // Over the quest list: dimmed further, so that only the claim reads.
    w->AddComponent<Image>()->color = kDimmed.WithAlpha(0.8f);
    auto* window = w->AddComponent<DailyQuestsMultiplyWindow>();
    GameObject* frame =
        W::Panel("Frame", w->transform(), {0.5f, 0.5f}, {0, 0}, {632, 312}, kGold)->gameObject();
    frame->GetComponent<Image>()->raycastTarget = false;
    W::Panel("Window", w->transform(), {0.5f, 0.5f}, {0, 0}, {620, 300}, kWindow);
    window->questLabel = W::Label(
        "Quest", W::Element("QuestBox", w->transform(), {0.5f, 0.5f}, {0, 70}, {580, 80})->transform(), "",
        26);
    window->questLabel->wrap = true;
    window->rewardLabel = W::Label(
        "Reward", W::Element("RewardBox", w->transform(), {0.5f, 0.5f}, {0, 0}, {300, 50})->transform(), "",
        36, TextAnchor::MiddleCenter, kGold);
    W::MakeButton("Ok", w->transform(), "OK", {0.5f, 0.5f}, {130, -90}, {200, 56}, kGreen,
                  On<&DailyQuestsMultiplyWindow::CloseMultiplyWindow>(window));
    // The game-over screen's video offer, for the daily multiplier; the count-up
    // shows where the reward is.
    using Halvorn::Fire::Settings::AdvertisingSettings;
    const int times = AdvertisingSettings::instance ? AdvertisingSettings::instance->daily_reward_multipler
                                                    : AdvertisingSettings{}.daily_reward_multipler;
    Button* video = W::MakeButton("VideoButton", w->transform(), "Get x" + std::to_string(times),
                                  {0.5f, 0.5f}, {-130, -90}, {200, 56}, kGold, Delegate<>{});
    auto* offer = video->gameObject()->AddComponent<RewardVideoButton>();
    offer->whichScore = "daily";
    offer->finalScore = window->rewardLabel;
    video->onClick.Add(On<&RewardVideoButton::OnPressed>(offer));
    window->rewardVideoButton = video;
    dialog->multiplyWindow = window;
    w->SetActive(false);
    d->SetActive(false);
}
void BuildQuitDialog(Transform* canvas, CanvasGroup* main, const MenuButtons& menu) {
    GameObject* holder = W::Fill("QuitDialog", canvas);
    auto* quit = holder->AddComponent<MenuQuitDialog>();
    GameObject* panel = W::Fill("QuitPanel", holder->transform());
    panel->AddComponent<Image>()->color = kDimmed;
    W::Panel("Window", panel->transform(), {0.5f, 0.5f}, {0, 0}, {560, 260}, kWindow);
    W::Title("Title", panel->transform(), "Quit the game?", 44, {0.5f, 0.5f}, {0, 60}, {520, 60});
    W::MakeButton("Quit", panel->transform(), "Quit", {0.5f, 0.5f}, {-130, -50}, {220, 64}, kGrey,
                  On<&MenuQuitDialog::QuitGame>(quit));
    W::MakeButton("Stay", panel->transform(), "Keep playing", {0.5f, 0.5f}, {130, -50}, {220, 64}, kGreen,
                  On<&MenuQuitDialog::Hide>(quit), 26);
    panel->SetActive(false);
    quit->quitPanel = panel;
    quit->mainCG = main;
    quit->covers = {menu.additionalTime, menu.loadingPanel};
}
}  // namespace

void MenuScene::Build() {
    // The achievements screen opens from the menu's game-services buttons.
    AchievementsScreen::progressOf = &AchievementProgress::Of;
    BuildStage();
    GameObject::Create("AudioController")->AddComponent<AudioController>();

    GameObject* canvas = W::Canvas("MenuCanvas");
    Transform* c = canvas->transform();
    GameObject* mainPanel = W::Fill("Main", c);
    CanvasGroup* main = W::FadingGroup(mainPanel);
    Transform* m = mainPanel->transform();

    auto* menu = mainPanel->AddComponent<MenuButtons>();
    BuildHeroArea(m, *menu);
    BuildSkins(m, *mainPanel->AddComponent<SkinChooserUI>());
    BuildCorners(m, *menu);
    BuildPlayRow(m, *menu, *mainPanel->GetComponent<gameManageMain>());
    BuildLockedPanel(m, *menu);

    BuildModePanel(c, main);
    BuildMapPanel(c, main);
    BuildSettingsPanel(c, main);
    BuildAdditionalTime(c, *menu);
    BuildQuestsDialog(c);
    BuildLoading(c, *menu);
    BuildQuitDialog(c, main, *menu);
    Halvorn::Core::CrossPromotion::CPBuilder::Build(m);
    // Lower left, above the mode button and left of the skin row at every
    // width the canvas takes (960 at 4:3).
    if (GameObject* widget = GameObject::Find("MenuCanvas/Main/CPWidget")) {
        auto* rect = widget->GetComponent<UIRect>();
        rect->sizeDelta = {180, 132};
        rect->setAnchoredPosition({16, 138});
    }
}
