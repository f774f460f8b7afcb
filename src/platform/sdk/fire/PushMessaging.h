// The push-messaging service: a registration token per install, topic
// subscriptions, and incoming messages. Handlers may be called on any thread.
//
// The back end of a run is CurrentServices().push (platform/sdk/Services.h);
// until one is installed no token or message is ever reported.
#pragma once
#include <functional>
#include <mutex>
#include <string>

#include "platform/sdk/fire/PushMessage.h"

namespace platform {

class PushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    virtual ~PushMessaging() = default;

    // One handler of each kind; an empty one removes it. A token handler set
    // after the token is known is told it at once.
    void SetTokenHandler(TokenHandler handler);
    void SetMessageHandler(MessageHandler handler);
    // Asks for the topic's messages; the result is not reported.
    virtual void Subscribe(const std::string& topic) { (void)topic; }
    // Asks for waiting messages now (the app came back to the foreground).
    virtual void PollNow() {}

protected:
    PushMessaging() = default;
    // For back ends: deliver on whatever thread they are on.
    void ReportToken(const std::string& token);
    void ReportMessage(const PushMessage& message);

private:
    std::mutex mutex_;
    TokenHandler tokenHandler_;
    MessageHandler messageHandler_;
    std::string token_;
};

}  // namespace platform
