// gobble: parses the command line and hands over to the game.
#include "app/GameApp.h"
#include "platform/system/HostLoop.h"

using namespace platform;

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = ParseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    return HostLoop::Exit(RunGame(*options));
}
