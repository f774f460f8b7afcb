// Draws the local ad network's house ads as engine UI over everything else:
// the full-screen card, the rewarded "video" panel with its countdown, and the
// banner strip. It also keeps the network's clock: its update is when the
// network's due answers are delivered.
//
// A shown ad covers the screen and takes every press. The card's close button
// appears when its countdown ends; the video's close button is there from the
// start (closing early forfeits the reward unless the network says otherwise).
// With auto-close on, an ad closes by itself when its time is up.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {

class LocalAdNetwork;

class HouseAdPresenter : public Component {
public:
    LocalAdNetwork* network = nullptr;  // cleared by the network when it goes

    void PresentInterstitial(int turn, double seconds, bool autoClose);
    void PresentVideo(double seconds, bool autoClose);
    void Dismiss();
    void ShowBanner(std::int32_t position);
    void HideBanner();

    bool showing() const { return kind_ != Kind::None; }
    bool finished() const { return finished_; }  // the shown ad has run its time
    // The shown ad's close button, once it may be pressed (null otherwise).
    Button* closeButton() const;
    // The shown ad's headline and countdown line, and the banner strip's object.
    const Text* headline() const { return headline_.get(); }
    const Text* countdown() const { return countdown_.get(); }
    GameObject* banner() const { return banner_.get(); }

    // The cards the interstitial takes turns with, each advertising a mode or
    // a map (named as the game names them) that the player may not know yet.
    struct Card {
        const char* topic;
        const char* headline;
        const char* body;
    };
    static constexpr Card kCards[] = {
        {"battle", "Battle Royale", "Be the last one standing. Try it from the menu!"},
        {"Pirate", "Pirate Bay", "Eat your way through the docks and the ships."},
        {"SciFi", "SciFi Base", "Domes, rovers and robots. All edible."},
        {"Town", "Town", "Quiet streets, big appetite."},
        {"normal", "Classic", "Two minutes on the clock: grow as big as you can."},
        {"City", "City", "Cars, kiosks and traffic lights on the menu."},
    };
    // What the player has just played (the mode and the map); the game sets
    // it, since an ad network cannot know. Unset: nothing.
    using Topics = std::vector<std::string> (*)();
    static inline Topics justPlayed = nullptr;
    // The card for this turn: the turn's own, or the next one that does not
    // advertise what the player has just done.
    static const Card& PickCard(int turn);

protected:
    void Update() override;

private:
    enum class Kind { None, Interstitial, Video };
    void Build();
    void Present(Kind kind, double seconds, bool autoClose);
    void OnClose();
    void ShowCountdown(int secondsLeft);

    Kind kind_ = Kind::None;
    double shownAt_ = 0, seconds_ = 0;
    bool autoClose_ = true, finished_ = false;
    Ref<GameObject> overlay_, banner_;
    Ref<Text> headline_, body_, countdown_, slogan_;
    Ref<Button> close_;
};

}  // namespace platform
