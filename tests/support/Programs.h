// Running the gobble executable from a test: where it is, whether a tool is
// installed, and a child process with a time limit (no shell).
#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace programs {
// The gobble executable built next to the test program.
std::filesystem::path Gobble();
bool OnPath(const char* tool);
// Runs the command with Mesa's software renderer and returns its exit code:
// -1 on a timeout, -2 when it cannot start. stdout goes to output when given.
int Run(std::vector<std::string> args, std::chrono::seconds limit, const std::filesystem::path& output = {});
std::string Slurp(const std::filesystem::path& p);
}  // namespace programs
