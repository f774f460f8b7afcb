#include "config_server/ConfigServer.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {
constexpr const char* kTopic = "PUSH_RC";

bool IsKeyName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}
}  // namespace

ConfigServer::ConfigServer(Settings settings)
    : settings_(std::move(settings)), http_(std::make_unique<httplib::Server>()) {}

ConfigServer::~ConfigServer() { Stop(); }

std::string ConfigServer::Host() const {
    return settings_.bind == "0.0.0.0" || settings_.bind.empty() ? "127.0.0.1" : settings_.bind;
}

std::string ConfigServer::ConfigUrl() const {
    return "http://" + Host() + ":" + std::to_string(port_) + "/config.json";
}
std::string ConfigServer::CollectorUrl() const {
    return "http://" + Host() + ":" + std::to_string(port_) + "/collect";
}

std::string ConfigServer::BuildDocument(const fs::path& dir) {
    json doc = json::object();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string key = entry.path().stem().string();
        if (!IsKeyName(key)) continue;
        doc[key] = ReadAll(entry.path());
    }
    return doc.dump(2) + "\n";
}

std::string ConfigServer::Signature() const {
    std::string signature;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(settings_.dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const auto time = entry.last_write_time(ec).time_since_epoch().count();
        signature += entry.path().filename().string() + ":" + std::to_string(entry.file_size(ec)) + ":" +
                     std::to_string(time) + ";";
    }
    return signature;
}

std::size_t ConfigServer::PushStale() {
    const std::string message = json{{"topic", kTopic}, {"data", {{"CONFIG_STATE", "STALE"}}}}.dump();
    std::lock_guard lock(mutex_);
    std::size_t sent = 0;
    for (const auto& [token, topics] : topicsByToken_) {
        if (!topics.count(kTopic)) continue;
        mailboxes_[token].push_back(message);
        ++sent;
    }
    return sent;
}

void ConfigServer::Routes() {
    httplib::Server& http = *http_;
    http.Get("/config.json", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(BuildDocument(settings_.dir), "application/json");
    });
    http.Post("/subscribe", [this](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("token") || !body["token"].is_string() ||
            !body.contains("topic") || !body["topic"].is_string()) {
            res.status = 400;
            return;
        }
        std::lock_guard lock(mutex_);
        topicsByToken_[body["token"].get<std::string>()].insert(body["topic"].get<std::string>());
        res.status = 204;
    });
    http.Get("/messages", [this](const httplib::Request& req, httplib::Response& res) {
        std::vector<std::string> waiting;
        {
            std::lock_guard lock(mutex_);
            const auto it = mailboxes_.find(req.get_param_value("token"));
            if (it != mailboxes_.end()) waiting.swap(it->second);
        }
        json messages = json::array();
        for (const auto& m : waiting) messages.push_back(json::parse(m));
        res.set_content(json{{"messages", messages}}.dump(), "application/json");
    });
    http.Post("/push", [this](const httplib::Request&, httplib::Response& res) {
        const std::size_t sent = PushStale();
        std::cout << "push: STALE to " << sent << " game(s)" << std::endl;
        res.set_content(json{{"sent", sent}}.dump(), "application/json");
    });
    http.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
        std::istringstream in(req.body);
        std::size_t kept = 0, skipped = 0;
        std::lock_guard lock(mutex_);
        for (std::string line; std::getline(in, line);) {
            if (line.empty()) continue;
            const json event = json::parse(line, nullptr, false);
            if (!event.is_object()) {
                ++skipped;
                continue;
            }
            // A batch sent again after a lost answer is stored once.
            if (event.contains("id") && event["id"].is_string() && !seenIds_.insert(event["id"]).second)
                continue;
            if (analytics_.is_open()) analytics_ << event.dump() << '\n';
            ++kept;
        }
        analytics_.flush();
        res.set_content(json{{"stored", kept}, {"skipped", skipped}}.dump(), "application/json");
    });
}

bool ConfigServer::Start() {
    if (!settings_.analyticsOut.empty()) {
        analytics_.open(settings_.analyticsOut, std::ios::app);
        if (!analytics_) return false;
    }
    http_->set_payload_max_length(16u << 20);
    http_->set_keep_alive_max_count(1);
    Routes();
    port_ = settings_.port == 0 ? http_->bind_to_any_port(settings_.bind)
                                : (http_->bind_to_port(settings_.bind, settings_.port) ? settings_.port : -1);
    if (port_ <= 0) return false;
    serveThread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    watchThread_ = std::thread([this] { Watch(); });
    return true;
}

void ConfigServer::Watch() {
    std::string last = Signature();
    const auto step = std::chrono::milliseconds(static_cast<int>(settings_.watchSeconds * 1000));
    while (!stopping_) {
        const auto until = std::chrono::steady_clock::now() + step;
        while (!stopping_ && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (stopping_) return;
        std::string now = Signature();
        if (now == last) continue;
        last = std::move(now);
        const std::size_t sent = PushStale();
        std::cout << "changed: STALE to " << sent << " game(s)" << std::endl;
    }
}

void ConfigServer::Stop() {
    stopping_ = true;
    if (watchThread_.joinable()) watchThread_.join();
    if (serveThread_.joinable()) {
        http_->stop();
        serveThread_.join();
    }
}
