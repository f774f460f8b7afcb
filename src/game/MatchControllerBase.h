// The root of the classic and the battle controllers, kept below the match
// layer: code that may not name the match (the achievements) tells a match
// scene by the controller it holds, whatever the scene is called.
#pragma once
#include "platform/engine/Component.h"

class MatchControllerBase : public platform::Component {};
