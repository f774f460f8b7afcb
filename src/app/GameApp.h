// Start-up, the main loop and shut-down of the program.
#pragma once
#include "app/Options.h"

int RunGame(const Options& options);
