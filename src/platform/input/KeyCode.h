// The keys the game reads.
#pragma once

namespace platform {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Delete,
    Tab,
    W,
    A,
    S,
    D,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    F9,
    F11,
    Count,  // not a key: the number of keys
};

}  // namespace platform
