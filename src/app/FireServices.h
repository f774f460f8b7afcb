// The mobile services of a run: the HTTP back ends of remote configuration,
// push messages and analytics, the persistent service object that starts
// them, and the game's analytics senders.
//
// The back ends keep their files in the data folder only when the
// preferences do: an autopilot run without a data folder of its own writes
// nothing of the player's.
#pragma once
#include <string>

struct Options;

class FireServices {
public:
    // Installs the back ends (URLs from the options, else GameConfig) and
    // creates the service object. Before the first scene.
    static void Start(const Options& options);
    // The end of the run: queued analytics get a few frames to be sent and a
    // last upload. Does nothing when no collector is set.
    static void Finish();
};
