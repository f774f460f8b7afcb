// The push-messaging back end over plain HTTP polling, for servers that
// cannot push to a desktop game.
//
// The registration token is made once per install (kept in the data folder).
// Subscribing POSTs {"token": T, "topic": NAME} to <base>/subscribe. Messages
// are polled with GET <base>/messages?token=T every 30 seconds of real time
// while the game runs, and at once on PollNow; the answer is
// {"messages": [{"topic": NAME, "data": {KEY: VALUE, ...}}, ...]} and each
// message is handed to the message handler on the polling thread. Failed
// polls are silent: the next one tries again.
#pragma once
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sdk/fire/PushMessaging.h"

namespace platform {

class HttpClient;

class HttpPushMessaging final : public PushMessaging {
public:
    static constexpr std::string_view kTokenFile = "push_token";
    static constexpr std::chrono::seconds kPollInterval{30};

    // baseUrl empty: no subscription or poll is ever sent (the token is still made).
    // serverToken: sent with each request as a bearer token; empty: none.
    HttpPushMessaging(std::string baseUrl, std::filesystem::path dataDir, HttpClient& client,
                      std::chrono::milliseconds pollInterval = kPollInterval, std::string serverToken = {});
    ~HttpPushMessaging() override;

    void Subscribe(const std::string& topic) override;
    void PollNow() override;
    const std::string& Token() const { return token_; }

    // The base address beside a configuration URL: its folder
    // ("http://h:1/a/config.json" gives "http://h:1/a"). Empty for an empty URL.
    static std::string BaseBeside(const std::string& configUrl);

private:
    void Run();
    void Poll();

    const std::string baseUrl_;
    HttpClient& client_;
    const std::chrono::milliseconds pollInterval_;
    const std::string serverToken_;
    std::string token_;

    std::mutex mutex_;
    std::condition_variable wake_;
    bool pollRequested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
