// gobble-config-server --dir FOLDER [--port N] [--bind ADDR] [--analytics-out FILE]
// Prints "config-url: URL" and "collector-url: URL" first, then serves until
// interrupted.
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "config_server/ConfigServer.h"

namespace {
volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int) { interrupted = 1; }
}  // namespace

int main(int argc, char** argv) {
    ConfigServer::Settings settings;
    std::string dir, out;
    CLI::App app{"Serves Gobble Arena's remote configuration, push messages and analytics collector"};
    app.add_option("--dir", dir, "folder of KEY.json settings files")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--port", settings.port, "port (0 or none: an ephemeral one)");
    app.add_option("--bind", settings.bind, "address to listen on");
    app.add_option("--analytics-out", out, "JSON-lines file the analytics batches are appended to");
    CLI11_PARSE(app, argc, argv);
    settings.dir = dir;
    settings.analyticsOut = out;

    ConfigServer server(settings);
    if (!server.Start()) {
        std::cerr << "gobble-config-server: cannot listen on " << settings.bind << ":" << settings.port
                  << (out.empty() ? "" : " or open " + out) << "\n";
        return 1;
    }
    std::cout << "config-url: " << server.ConfigUrl() << "\n"
              << "collector-url: " << server.CollectorUrl() << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Polled: the signal may land on any of the server's threads.
    while (!interrupted) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
