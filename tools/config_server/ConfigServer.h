// The maker's configuration server, `gobble-config-server`.
//
// - GET /config.json: the remote configuration, one static JSON document
//   built from the folder: every file KEY.json becomes the member KEY whose
//   value is the file's text (a string), so any web server or CDN could serve
//   the same document.
// - POST /subscribe {"token": T, "topic": NAME}: a game subscribes to a topic.
// - GET /messages?token=T: {"messages": [{"topic": NAME, "data": {...}}]},
//   the messages waiting for that game, handed out once.
// - POST /push: sends {"CONFIG_STATE": "STALE"} to every game subscribed to
//   "PUSH_RC"; a change of any file in the folder does the same.
// - POST /collect: analytics batches as JSON lines; every line that is a JSON
//   object is appended to the analytics file, once per "id".
#pragma once
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

class ConfigServer {
public:
    struct Settings {
        std::filesystem::path dir;
        std::string bind = "127.0.0.1";
        int port = 0;                        // 0: an ephemeral port
        std::filesystem::path analyticsOut;  // empty: batches are accepted and dropped
        double watchSeconds = 1.0;           // how often the folder is looked at
    };

    explicit ConfigServer(Settings settings);
    ~ConfigServer();
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;

    // Binds and serves on a thread of its own. False when it cannot bind or
    // the analytics file cannot be opened.
    bool Start();
    void Stop();

    int Port() const { return port_; }
    std::string ConfigUrl() const;
    std::string CollectorUrl() const;

    // The configuration document of a folder.
    static std::string BuildDocument(const std::filesystem::path& dir);
    // Queues a STALE message for every game on the configuration topic; how many.
    std::size_t PushStale();

private:
    void Routes();
    void Watch();
    std::string Signature() const;
    std::string Host() const;

    Settings settings_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    std::thread serveThread_;
    std::thread watchThread_;
    std::atomic<bool> stopping_{false};

    std::mutex mutex_;  // guards what follows
    std::map<std::string, std::set<std::string>> topicsByToken_;
    std::map<std::string, std::vector<std::string>> mailboxes_;  // token -> message JSON texts
    std::set<std::string> seenIds_;
    std::ofstream analytics_;
};
