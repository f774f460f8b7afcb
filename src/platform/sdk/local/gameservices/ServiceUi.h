// The building blocks the local game service draws its own windows with (the
// sign-in prompt, the achievements and leaderboards screens), in the look of a
// system overlay rather than the game's: a dimmed screen, a dark card, flat
// blue buttons. Layouts are fractions of the parent, on a 1280 x 720 canvas.
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Color.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class Button;
class ServicePanel;
class GameObject;
class Text;
class Transform;

class ServiceUi {
public:
    static constexpr int kSortingOrder = 1000;                // over every game canvas
    static constexpr Color kCard{0.11f, 0.12f, 0.15f, 1.0f};  // opaque: nothing of the game shows through
    static constexpr Color kMuted{0.62f, 0.65f, 0.7f, 1};

    // A screen-space canvas (root of a ServicePanel) with a dimmed backdrop
    // that catches every press meant for what lies below; the window's
    // elements go under Content(panel).
    static ServicePanel* Overlay(const char* name);
    static Transform* Content(const ServicePanel& panel);
    static GameObject* Card(Transform* parent, Vec2 anchorMin, Vec2 anchorMax);
    static Text* Label(const char* name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, std::string text,
                       int fontSize, TextAnchor alignment, Color color = Color::White());
    static Button* MakeButton(const char* name, const char* label, Transform* parent, Vec2 anchorMin,
                              Vec2 anchorMax);
    // A screen's card with its title at the top and a Close button at the
    // bottom right that closes the panel, as Esc does. Returns the card.
    static Transform* ScreenCard(ServicePanel& panel, const char* title);
    // "2026-12-23" in the device's time zone.
    static std::string Date(std::int64_t unixSeconds);
};

}  // namespace platform
