// The text form of an input script, read by `--input-script FILE` and
// written by `--record FILE`. One step a line; `#` starts a comment.
//
//   seed 4                       the run's settings, applied unless the
//   mode battle                  command line gives its own
//   map Pirate
//   scene main
//   wait 30                      30 frames later
//   @120 key down Space          "@N" puts the step on frame N of the run
//   key up Space | key tap Return
//   pointer down 640 360 | pointer move 700 360 | pointer up 700 360
//   drag 100 100 300 100 20      from, to, over 20 frames (button stays down)
//   touch down 0 640 360 | touch move 0 ... | touch up 0 ...
//   type Ada                     typed text (the rest of the line)
//   stick 0.5 -1                 the gamepad's left stick
//   press MenuCanvas/Main/PlayButton
//   screenshot menu.png
//
// Points are screen pixels from the lower left, y up. A pointer or finger
// press lands on the interface first, as a mouse's would (see ScriptedInput).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace platform {

class ScriptedInput;

class InputScript {
public:
    struct Settings {
        std::optional<std::uint64_t> seed;
        std::string mode, map, scene;
    };

    // Queues every step into script. False, with "line N: why" in error, on
    // the first line it cannot read; the steps before it stay queued.
    static bool Load(std::string_view text, ScriptedInput& script, Settings& settings, std::string& error);
    // A regular file of at most kMaxBytes (a recording of hours stays far
    // below it); a device, a pipe or a folder is refused with a reason.
    static constexpr std::size_t kMaxBytes = 64u << 20;
    static bool LoadFile(const std::string& path, ScriptedInput& script, Settings& settings,
                         std::string& error);

    static std::string_view KeyName(KeyCode key);
    static std::optional<KeyCode> ParseKey(std::string_view name);
};

}  // namespace platform
