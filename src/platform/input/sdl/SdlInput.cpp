#include "platform/input/sdl/SdlInput.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"
#include "platform/system/Log.h"
#include "platform/ui/UiPointer.h"

namespace platform {

namespace {
// The keys the game reads by their label: editing and menu keys. The
// steering keys go by position, through KeyBindings.
KeyCode Map(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // a phone's back key
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_F9:
            return KeyCode::F9;
        case SDLK_F11:
            return KeyCode::F11;
        default:
            return KeyCode::None;
    }
}
// The label the keyboard's layout prints on a key position.
std::string KeyName(int scancode) {
    const char* name = SDL_GetKeyName(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)));
    if (name && *name) return name;
    name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
    return name && *name ? name : "#" + std::to_string(scancode);
}
}  // namespace

SdlInput::SdlInput(UiPointer& ui) : ui_(ui) {
    KeyBindings::SetNamer(&KeyName);
    Engine::Get().inputHooks.Add(Delegate<>::Bind<&SdlInput::Pump>(this));
    // Pads plugged in before the start arrive as "added" events too.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Info(std::string("no game controllers: ") + SDL_GetError());
}

SdlInput::~SdlInput() {
    Engine::Get().inputHooks.Remove(Delegate<>::Bind<&SdlInput::Pump>(this));
    KeyBindings::SetNamer(nullptr);
}

void SdlInput::SetPixelScale(Vec2 scale, int w, int h) {
    scale_ = scale;
    width_ = w;
    height_ = h;
}

bool SdlInput::TakeFullscreenToggle() { return std::exchange(fullscreen_, false); }
bool SdlInput::TakeStatsToggle() { return std::exchange(stats_, false); }

Vec2 SdlInput::FromWindow(float x, float y) const {
    return {x * scale_.x, static_cast<float>(height_) - y * scale_.y};
}

Vec2 SdlInput::FromTouch(float x, float y) const {
    return {x * static_cast<float>(width_), (1 - y) * static_cast<float>(height_)};
}

int SdlInput::FingerSlot(SDL_FingerID id, bool claim) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].used && fingers_[i].id == id) return static_cast<int>(i);
    if (!claim) return -1;
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (!fingers_[i].used) {
            fingers_[i] = Finger{id, true, false};
            return static_cast<int>(i);
        }
    return -1;
}

void SdlInput::WaitWhilePaused() {
    SDL_Event e;
    // A short wait: the loop stays responsive to quitting without spinning.
    if (SDL_WaitEventTimeout(&e, 100)) Handle(e);
    while (SDL_PollEvent(&e)) Handle(e);
}

void SdlInput::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    // Typing goes to a focused field only while there is one.
    if (ui_.editing() != static_cast<bool>(SDL_IsTextInputActive())) {
        if (ui_.editing())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

void SdlInput::Key(const SDL_KeyboardEvent& k, bool down) {
    const int scancode = static_cast<int>(k.keysym.scancode);
    // The rebinding screen waits for a key: this one is its answer.
    if (down && !k.repeat && KeyBindings::Capture(scancode)) return;
    KeyCode key = Map(k.keysym.sym);
    // A focused field reads keys by their label: a letter bound to steer
    // still types itself there, never moves the caret.
    if (!ui_.editing())
        if (const KeyCode bound = KeyBindings::KeyFor(scancode); bound != KeyCode::None) key = bound;
    if (down && k.keysym.sym == SDLK_F11 && !k.repeat) fullscreen_ = true;
    if (down && k.keysym.sym == SDLK_F3 && !k.repeat) stats_ = true;
    // While a field is focused its editing keys (held ones repeat) are its own.
    if (down && ui_.EditKey(key, (k.keysym.mod & KMOD_CTRL) != 0)) return;
    if (ui_.editing() && key != KeyCode::Escape) return;
    if (key != KeyCode::None && !k.repeat) Input::SetKey(key, down);
}

void SdlInput::PadButton(std::uint8_t button, bool down) {
    KeyCode key = KeyCode::None;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            key = KeyCode::UpArrow;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            key = KeyCode::DownArrow;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            key = KeyCode::LeftArrow;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            key = KeyCode::RightArrow;
            break;
        case SDL_CONTROLLER_BUTTON_A:
            key = KeyCode::Return;
            break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            key = KeyCode::Escape;
            break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            key = KeyCode::Tab;
            break;
        default:
            break;
    }
    if (key != KeyCode::None) Input::SetKey(key, down);
}

void SdlInput::PadAxis(std::uint8_t axis, std::int16_t value) {
    const float v = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        stick_.x = v;
    else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
        stick_.y = -v;  // the pad's y grows downwards
    else
        return;
    Input::SetStick(stick_);
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                Log::Info("game controller: {}",
                          SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which))
                SDL_GameControllerClose(pad);
            stick_ = {0, 0};
            Input::SetStick(stick_);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            PadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            PadAxis(e.caxis.axis, e.caxis.value);
            break;
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(e.key, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            ui_.Type(e.text.text);
            Input::AddText(e.text.text);
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as fingers
            const Vec2 p = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Input::SetMousePosition(p);
            ui_.Move(UiPointer::kMouse, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 p = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                               : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                     : 2;
            Input::SetMousePosition(p);
            if (button != 0) {
                Input::SetMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            } else if (e.type == SDL_MOUSEBUTTONDOWN) {
                mouseToGame_ = !ui_.Press(UiPointer::kMouse, p);
                if (mouseToGame_) Input::SetMouseButton(0, true);
            } else {
                if (mouseToGame_)
                    Input::SetMouseButton(0, false);
                else
                    ui_.Release(UiPointer::kMouse, p);
                mouseToGame_ = false;
            }
            break;
        }
        case SDL_FINGERDOWN: {
            const int slot = FingerSlot(e.tfinger.fingerId, true);
            if (slot < 0) break;
            const Vec2 p = FromTouch(e.tfinger.x, e.tfinger.y);
            fingers_[static_cast<std::size_t>(slot)].toGame = !ui_.Press(slot, p);
            if (fingers_[static_cast<std::size_t>(slot)].toGame) Input::TouchDown(slot, p);
            break;
        }
        case SDL_FINGERMOTION: {
            const int slot = FingerSlot(e.tfinger.fingerId, false);
            if (slot < 0) break;
            const Vec2 p = FromTouch(e.tfinger.x, e.tfinger.y);
            if (fingers_[static_cast<std::size_t>(slot)].toGame)
                Input::TouchMove(slot, p);
            else
                ui_.Move(slot, p);
            break;
        }
        case SDL_FINGERUP: {
            const int slot = FingerSlot(e.tfinger.fingerId, false);
            if (slot < 0) break;
            const Vec2 p = FromTouch(e.tfinger.x, e.tfinger.y);
            if (fingers_[static_cast<std::size_t>(slot)].toGame)
                Input::TouchUp(slot, p);
            else
                ui_.Release(slot, p);
            fingers_[static_cast<std::size_t>(slot)] = Finger{};
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases would never arrive: let go of everything now.
                Input::Reset();
                ui_.Reset();
                mouseToGame_ = false;
                fingers_.fill(Finger{});
                lifecycle_.On(WindowLifecycle::Event::FocusLost);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                lifecycle_.On(WindowLifecycle::Event::FocusGained);
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                lifecycle_.On(WindowLifecycle::Event::Minimized);
            } else if (e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                lifecycle_.On(WindowLifecycle::Event::Hidden);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                lifecycle_.On(WindowLifecycle::Event::Restored);
            } else if (e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                lifecycle_.On(WindowLifecycle::Event::Maximized);
            } else if (e.window.event == SDL_WINDOWEVENT_SHOWN) {
                lifecycle_.On(WindowLifecycle::Event::Shown);
            }
            break;
        default:
            break;
    }
}

}  // namespace platform
