// Running the built `gobble` (or a tool) from a test: the program is spawned
// without a shell, with Mesa's software renderer forced, and killed when it
// runs past its time.
#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace ChildProcess {

bool OnPath(const char* tool);
// The gobble executable next to the running test program.
std::filesystem::path Gobble();
// The exit code; -1 on a timeout, -2 when it could not start, -3 when killed
// by a signal. stdout goes to `output` when given.
int Run(std::vector<std::string> args, std::chrono::seconds limit, const std::filesystem::path& output = {});

}  // namespace ChildProcess
