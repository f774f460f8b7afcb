// The fake "Creating Lobby" / "Connecting" sequence that makes the bots pass
// for other players, then loads the next map. The menu's start and the
// match's restart both run it, each with its own label.
#pragma once
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform {
class Text;
}  // namespace platform

// Writes the phase texts into label (which may go missing on the way) and at
// the end loads sceneToLoad, or a random other map when maps are random.
platform::Routine FakeLobbyLoading(platform::Ref<platform::Text> label, std::string sceneToLoad);
// The phase texts by dot count: "Creating Lobby " and then one to three dots.
const char* LobbyPhaseText(bool connecting, int dots);
