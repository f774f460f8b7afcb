/*
 * Builds one canvas on first use, with a full-screen overlay and a banner strip, and afterwards
 * only changes texts and switches these objects on and off. The two public Present calls set the
 * texts, and the private Present starts the clock that Update counts down. Update also ticks the
 * network each frame, ad or no ad. Closing goes to the network first, which settles its own state
 * and then calls Dismiss. The banner does not take part in kind_ and can be up with or without a
 * full-screen ad.
 */
#include "platform/sdk/local/ads/HouseAdPresenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/local/ads/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UiBuilder.h"

namespace platform {

namespace {
// Ads draw above every canvas of the game.
constexpr int kAdSortingOrder = 1000;

UIRect* Place(GameObject* go, Vec2 anchor, Vec2 position, Vec2 size) {
    auto* r = go->AddComponent<UIRect>();
    r->anchorMin = r->anchorMax = anchor;
    r->sizeDelta = size;
    r->setAnchoredPosition(position);
    return r;
}

// Labels do not take presses: the X covers the whole close button and would otherwise stand
// between the pointer and the button.
Text* Line(const char* name, Transform* parent, Vec2 position, Vec2 size, int fontSize, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    Place(go, {0.5f, 0.5f}, position, size);
    auto* t = go->AddComponent<Text>();
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}
}  // namespace

// Runs its body once; the Present calls and ShowBanner all call it first, because the references
// they use are empty until then.
void HouseAdPresenter::Build() {
    if (overlay_) return;
    GameObject* canvasObject = UiBuilder::ScreenCanvas("HouseAdCanvas", kAdSortingOrder, 0.5f, transform());
    canvasObject->GetComponent<Canvas>()->keepsStripFree = false;  // the strip is its banner
    Transform* canvas = canvasObject->transform();

    GameObject* overlay = GameObject::Create("HouseAdOverlay", canvas);
    overlay->AddComponent<UIRect>()->Stretch();
    overlay->AddComponent<Image>()->color = {0.02f, 0.03f, 0.06f, 0.85f};  // and it takes every press
    GameObject* card = GameObject::Create("Card", overlay->transform());
    Place(card, {0.5f, 0.5f}, {0, 0}, {760, 440});
    card->AddComponent<Image>()->color = {0.12f, 0.18f, 0.32f, 1};
    Transform* c = card->transform();
    Text* tag = Line("AdTag", c, {-330, 190}, {80, 36}, 20, {1, 1, 1, 0.7f});
    tag->text = "AD";
    headline_ = Line("Headline", c, {0, 110}, {700, 80}, 50, {1, 0.82f, 0.25f, 1});
    headline_->fontStyle = Text::FontStyle::Bold;
    body_ = Line("Body", c, {0, 10}, {680, 110}, 28, Color::White());
    countdown_ = Line("Countdown", c, {0, -130}, {680, 50}, 28, {0.7f, 0.9f, 1, 1});

    GameObject* close = GameObject::Create("CloseButton", c);
    Place(close, {1, 1}, {-40, -40}, {64, 64});
    close->AddComponent<Image>()->color = {0.85f, 0.25f, 0.25f, 1};
    close_ = close->AddComponent<Button>();
    close_->onClick.Add(Delegate<>::Bind<&HouseAdPresenter::OnClose>(this));
    Text* x = Line("CloseText", close->transform(), {0, 0}, {64, 64}, 34, Color::White());
    x->text = "X";
    x->fontStyle = Text::FontStyle::Bold;
    overlay->SetActive(false);
    overlay_ = overlay;

    GameObject* banner = GameObject::Create("HouseAdBanner", canvas);
    banner->AddComponent<UIRect>();
    auto* strip = banner->AddComponent<Image>();
    strip->color = {0.1f, 0.42f, 0.78f, 0.95f};
    strip->raycastTarget = false;  // the game's buttons stay pressable next to it
    Text* slogan = Line("BannerText", banner->transform(), {0, 0}, {900, 50}, 22, Color::White());
    slogan_ = slogan;
    banner->SetActive(false);
    banner_ = banner;
}

// Starts at the turn's own card and walks on past topics just played. With six cards, turn 7
// starts at index 1, Pirate; if Pirate was just played, the answer is index 2, SciFi. If every
// topic was played, the turn's own card is used after all.
const HouseAdPresenter::Card& HouseAdPresenter::PickCard(int turn) {
    const std::vector<std::string> played = justPlayed ? justPlayed() : std::vector<std::string>{};
    // A negative turn counts as 0; cast directly it would become a huge unsigned number and pick
    // an arbitrary card.
    const std::size_t n = std::size(kCards), first = static_cast<std::size_t>(std::max(turn, 0)) % n;
    for (std::size_t i = 0; i < n; ++i) {
        const Card& card = kCards[(first + i) % n];
        if (std::find(played.begin(), played.end(), card.topic) == played.end()) return card;
    }
    return kCards[first];
}

void HouseAdPresenter::PresentInterstitial(int turn, double seconds, bool autoClose) {
    Build();
    const Card& card = PickCard(turn);
    headline_->text = card.headline;
    body_->text = card.body;
    Present(Kind::Interstitial, seconds, autoClose);
}

void HouseAdPresenter::PresentVideo(double seconds, bool autoClose) {
    Build();
    headline_->text = "Gobble Arena";
    body_->text = "Watch to the end for your reward.";
    Present(Kind::Video, seconds, autoClose);
}

void HouseAdPresenter::Present(Kind kind, double seconds, bool autoClose) {
    kind_ = kind;
    shownAt_ = Time::realtimeSinceStartup();
    seconds_ = seconds;
    autoClose_ = autoClose;
    finished_ = false;
    // The button is switched both ways here because the same object serves both kinds and keeps
    // the state the last ad left it in.
    close_->gameObject()->SetActive(kind == Kind::Video);
    overlay_->SetActive(true);
    ShowCountdown(static_cast<int>(std::ceil(seconds)));  // before the first frame draws it
}

// May come before Build, hence the null check. finished_ keeps its value until the next ad starts.
void HouseAdPresenter::Dismiss() {
    kind_ = Kind::None;
    if (GameObject* o = overlay_.get()) o->SetActive(false);
}

// A press with no ad up is ignored. With a network the overlay is hidden by its call back to
// Dismiss; without one it is hidden directly.
void HouseAdPresenter::OnClose() {
    if (kind_ == Kind::None) return;
    if (network)
        network->OnShownAdClosed();
    else
        Dismiss();
}

// During an interstitial's countdown the button object is inactive, so this gives null until
// Update reveals it.
Button* HouseAdPresenter::closeButton() const {
    Button* b = close_.get();
    return kind_ != Kind::None && b && b->gameObject()->activeInHierarchy() ? b : nullptr;
}

void HouseAdPresenter::ShowBanner(std::int32_t position) {
    Build();
    slogan_->text = fmt::format("AD  Gobble Arena: four maps, eleven heroes. Play {}!", PickCard(0).headline);
    auto* r = banner_->GetComponent<UIRect>();
    // Position 1 is the top edge, anything else the bottom. The pivot takes the same y, so the 56
    // units of height extend inward from that edge.
    const float y = position == 1 ? 1.0f : 0.0f;
    r->anchorMin = {0, y};
    r->anchorMax = {1, y};
    r->pivot = {0.5f, y};
    r->sizeDelta = {0, 56};
    r->setAnchoredPosition({0, 0});
    banner_->SetActive(true);
    Canvas::KeepFree(r);
}

void HouseAdPresenter::HideBanner() {
    if (GameObject* b = banner_.get()) b->SetActive(false);
}

void HouseAdPresenter::Update() {
    // Comes first, so an ad that a delivered callback opens or closes is already reflected in
    // kind_ below.
    if (network) network->Tick();
    if (kind_ == Kind::None) return;
    const double elapsed = Time::realtimeSinceStartup() - shownAt_;
    // Rounded up so that 0 is not shown while time remains: 5 s with 3.2 s elapsed leaves 1.8 and
    // reads 2. The lower bound keeps a late frame from going negative.
    const int left = static_cast<int>(std::ceil(std::max(0.0, seconds_ - elapsed)));
    // finished_ lets this run once per ad, so the end of a video is reported to the network a
    // single time.
    if (!finished_ && elapsed >= seconds_) {
        finished_ = true;
        close_->gameObject()->SetActive(true);
        if (kind_ == Kind::Video && network) network->OnShownAdFinished();
    }
    ShowCountdown(left);
    // Last in the frame: a video's end has been reported by now, so its reward is queued ahead of
    // the close.
    if (finished_ && autoClose_) OnClose();
}

// Reads finished_, so callers must set that flag before calling.
void HouseAdPresenter::ShowCountdown(int secondsLeft) {
    if (kind_ == Kind::Video)
        countdown_->text = finished_ ? "Reward earned!" : fmt::format("Reward in {} s", secondsLeft);
    else
        countdown_->text = finished_ ? "" : fmt::format("Close in {} s", secondsLeft);
}

}  // namespace platform
