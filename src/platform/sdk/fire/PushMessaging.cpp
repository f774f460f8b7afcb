#include "platform/sdk/fire/PushMessaging.h"

namespace platform {

void PushMessaging::SetTokenHandler(TokenHandler handler) {
    std::string known;
    {
        std::lock_guard lock(mutex_);
        tokenHandler_ = handler;
        known = token_;
    }
    if (handler && !known.empty()) handler(known);
}

void PushMessaging::SetMessageHandler(MessageHandler handler) {
    std::lock_guard lock(mutex_);
    messageHandler_ = std::move(handler);
}

void PushMessaging::ReportToken(const std::string& token) {
    TokenHandler handler;
    {
        std::lock_guard lock(mutex_);
        token_ = token;
        handler = tokenHandler_;
    }
    if (handler) handler(token);
}

void PushMessaging::ReportMessage(const PushMessage& message) {
    MessageHandler handler;
    {
        std::lock_guard lock(mutex_);
        handler = messageHandler_;
    }
    if (handler) handler(message);
}

}  // namespace platform
