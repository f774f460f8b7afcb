// How a dialog comes on screen relative to the one already shown.
#pragma once

enum class DialogShowMode {
    ReplaceCurrent,  // the dialog on top closes, the new one takes its place
    OverCurrent,     // the new one goes on top; the one below comes back when it closes
};
