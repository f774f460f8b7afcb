#include "platform/sdk/local/fire/HttpPushMessaging.h"

#include <future>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/net/HttpClient.h"
#include "platform/system/BoundedJson.h"
#include "platform/system/DataFile.h"

namespace platform {

using json = nlohmann::json;

namespace {
// Not the game's seeded generator: a token must differ between installs,
// and drawing from the game's generator would change the match.
std::string MakeToken() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 32; ++i) token += kHex[device() % 16];
    return token;
}

bool IsToken(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

std::string HttpPushMessaging::BaseBeside(const std::string& configUrl) {
    const auto scheme = configUrl.find("://");
    const auto slash = configUrl.rfind('/');
    if (scheme == std::string::npos || slash == std::string::npos || slash < scheme + 3) return configUrl;
    return configUrl.substr(0, slash);
}

HttpPushMessaging::HttpPushMessaging(std::string baseUrl, std::filesystem::path dataDir, HttpClient& client,
                                     std::chrono::milliseconds pollInterval, std::string serverToken)
    : baseUrl_(std::move(baseUrl)),
      client_(client),
      pollInterval_(pollInterval),
      serverToken_(std::move(serverToken)) {
    if (!dataDir.empty()) {
        auto stored = DataFile::Read(dataDir / kTokenFile);
        if (stored && IsToken(*stored)) token_ = *stored;
    }
    if (token_.empty()) {
        token_ = MakeToken();
        if (!dataDir.empty()) DataFile::WriteReplacing(dataDir / kTokenFile, token_);
    }
    thread_ = std::thread([this] { Run(); });
}

HttpPushMessaging::~HttpPushMessaging() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void HttpPushMessaging::Subscribe(const std::string& topic) {
    if (baseUrl_.empty()) return;
    HttpRequest request;
    request.method = "POST";
    request.url = baseUrl_ + "/subscribe";
    request.body = json{{"token", token_}, {"topic", topic}}.dump();
    request.contentType = "application/json";
    request.bearerToken = serverToken_;
    client_.Send(std::move(request), nullptr);
}

void HttpPushMessaging::PollNow() {
    {
        std::lock_guard lock(mutex_);
        pollRequested_ = true;
    }
    wake_.notify_all();
}

void HttpPushMessaging::Run() {
    ReportToken(token_);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait_for(lock, pollInterval_, [this] { return stopping_ || pollRequested_; });
        if (stopping_) return;
        pollRequested_ = false;
        lock.unlock();
        Poll();
        lock.lock();
    }
}

void HttpPushMessaging::Poll() {
    if (baseUrl_.empty()) return;
    auto answer = std::make_shared<std::promise<HttpResponse>>();
    auto future = answer->get_future();
    HttpRequest request;
    request.url = baseUrl_ + "/messages?token=" + token_;
    request.timeout = std::chrono::seconds(5);  // short: shutdown may wait for a poll
    request.bearerToken = serverToken_;
    client_.Send(std::move(request), [answer](HttpResponse r) { answer->set_value(std::move(r)); });
    if (future.wait_for(std::chrono::seconds(7)) != std::future_status::ready) return;
    const HttpResponse response = future.get();
    if (!response.Succeeded()) return;
    const json doc = BoundedJson::Parse(response.body);
    if (!doc.is_object() || !doc.contains("messages") || !doc["messages"].is_array()) return;
    for (const json& m : doc["messages"]) {
        if (!m.is_object() || !m.contains("data") || !m["data"].is_object()) continue;
        PushMessage message;
        for (const auto& [key, value] : m["data"].items())
            message.data[key] = value.is_string() ? value.get<std::string>() : value.dump();
        ReportMessage(message);
    }
}

}  // namespace platform
