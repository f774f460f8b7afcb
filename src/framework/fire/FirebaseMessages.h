// The framework's thin layer over push messaging: subscribes the device to
// the configuration topic once it has a token, and fans incoming messages out
// to listeners. Messages arrive on the service's thread and are handed to the
// main thread before any listener sees them.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/sdk/fire/PushMessage.h"

namespace Halvorn::Fire {

class FirebaseMessages {
public:
    using IntHandler = std::function<void(int)>;

    // Listeners of every message (main thread).
    static inline platform::CallbackList<const platform::PushMessage&> OnMessageReceived;

    static void Init();
    static void ClearCallbacks();

    // Calls `handler` with the message's value under valueName when it is a
    // decimal 32-bit integer.
    static void AddFCMIntValueHandler(std::string_view valueName, IntHandler handler);
    static void TryDeserializeIntValue(const platform::PushMessage& msg, std::string_view valueName,
                                       const IntHandler& successHandler);

    static void OnTokenReceivedHandler(const std::string& token);
    // Main thread: OnMessageReceived, then the value handlers in the order added.
    static void OnMessageReceivedHandler(const platform::PushMessage& message);

private:
    static inline std::vector<std::function<void(const platform::PushMessage&)>> onMessageReceivedCallbacks;
};

}  // namespace Halvorn::Fire
