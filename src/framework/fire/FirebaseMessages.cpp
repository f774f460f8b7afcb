#include "framework/fire/FirebaseMessages.h"

#include <charconv>
#include <string>

#include "framework/core/utilities/MainThreadQueue.h"
#include "framework/fire/MessagingConsts.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/fire/PushMessaging.h"

using namespace platform;

namespace Halvorn::Fire {

void FirebaseMessages::Init() {
    PushMessaging& service = *CurrentServices().push;
    service.SetTokenHandler(&OnTokenReceivedHandler);
    service.SetMessageHandler([](const PushMessage& message) {
        Core::Utilities::MainThreadQueue::Enqueue([message] { OnMessageReceivedHandler(message); });
    });
}

void FirebaseMessages::ClearCallbacks() {
    PushMessaging& service = *CurrentServices().push;
    service.SetTokenHandler(nullptr);
    service.SetMessageHandler(nullptr);
    onMessageReceivedCallbacks.clear();
}

void FirebaseMessages::AddFCMIntValueHandler(std::string_view valueName, IntHandler handler) {
    onMessageReceivedCallbacks.push_back(
        [name = std::string(valueName), handler = std::move(handler)](const PushMessage& message) {
            TryDeserializeIntValue(message, name, handler);
        });
}

void FirebaseMessages::TryDeserializeIntValue(const PushMessage& msg, std::string_view valueName,
                                              const IntHandler& successHandler) {
    const auto it = msg.data.find(std::string(valueName));
    if (it == msg.data.end() || !successHandler) return;
    const std::string& text = it->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return;
    successHandler(value);
}

void FirebaseMessages::OnTokenReceivedHandler(const std::string&) {
    CurrentServices().push->Subscribe(std::string(MessagingConsts::Topics::RemoteConfigPush));
}

void FirebaseMessages::OnMessageReceivedHandler(const PushMessage& message) {
    OnMessageReceived.Raise(message);
    const auto callbacks = onMessageReceivedCallbacks;  // a handler may add more
    for (const auto& callback : callbacks) callback(message);
}

}  // namespace Halvorn::Fire
