// The fake "Creating Lobby" / "Connecting" sequence that makes a restart look
// like a multiplayer lobby, then loads the next map. Both match controllers
// run it.
#pragma once
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class LoadingGameCanvasInGame;

Routine FakeLobbyLoading(Ref<LoadingGameCanvasInGame> panel);
// The phase texts by dot count: "Creating Lobby " and then one to three dots.
const char* LobbyPhaseText(bool connecting, int dots);
