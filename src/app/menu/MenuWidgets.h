// Small builders for the menu's and splash's interface: a canvas scaled from
// 1280 x 720, rectangles placed by anchor and offset, panels, labels and
// buttons in the menu's look. Positions are canvas units from the parent's
// anchor point (y up).
#pragma once
#include <string>

#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "platform/render/Color.h"
#include "platform/ui/TextAnchor.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace MenuLook {
inline constexpr platform::Color kPanel{0.08f, 0.10f, 0.18f, 0.88f};
// Windows over the menu are solid: nothing of the hero or the buttons behind
// may show through a text that has to be read.
inline constexpr platform::Color kWindow{0.08f, 0.10f, 0.18f, 1};
inline constexpr platform::Color kDimmed{0.02f, 0.03f, 0.08f, 0.6f};  // behind a window
inline constexpr platform::Color kDone{0.45f, 0.90f, 0.50f, 1};
inline constexpr platform::Color kMuted{0.75f, 0.78f, 0.90f, 1};  // small print
inline constexpr platform::Color kPlay{0.98f, 0.66f, 0.10f, 1};
inline constexpr platform::Color kBlue{0.16f, 0.50f, 0.92f, 1};
inline constexpr platform::Color kGreen{0.20f, 0.68f, 0.34f, 1};
inline constexpr platform::Color kGrey{0.32f, 0.35f, 0.44f, 1};
inline constexpr platform::Color kGold{1.0f, 0.82f, 0.22f, 1};
inline constexpr platform::Color kInk{0.05f, 0.06f, 0.10f, 1};
}  // namespace MenuLook

class MenuWidgets {
public:
    static platform::GameObject* Canvas(const std::string& name, int sortingOrder = 0);
    // An empty element: size in canvas units (0 with stretched anchors fills them).
    static platform::GameObject* Element(const std::string& name, platform::Transform* parent,
                                         platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size);
    static platform::GameObject* Fill(const std::string& name,
                                      platform::Transform* parent);  // stretched over the parent
    static platform::Image* Panel(const std::string& name, platform::Transform* parent, platform::Vec2 anchor,
                                  platform::Vec2 offset, platform::Vec2 size,
                                  platform::Color color = MenuLook::kPanel);
    static platform::Text* Label(const std::string& name, platform::Transform* parent,
                                 const std::string& text, int fontSize,
                                 platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter,
                                 platform::Color color = platform::Color::White());
    // A bold label in its own box (the box is named; the text is its child "Text").
    static platform::Text* Title(const std::string& name, platform::Transform* parent,
                                 const std::string& text, int fontSize, platform::Vec2 anchor,
                                 platform::Vec2 offset, platform::Vec2 size);
    static platform::Button* MakeButton(const std::string& name, platform::Transform* parent,
                                        const std::string& caption, platform::Vec2 anchor,
                                        platform::Vec2 offset, platform::Vec2 size, platform::Color color,
                                        platform::Delegate<> onClick, int fontSize = 28);
    // A panel group with the two fade animations.
    static platform::CanvasGroup* FadingGroup(platform::GameObject* go);
};
