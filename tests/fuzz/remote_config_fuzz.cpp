// The remote configuration as it arrives: the fetched document, the same
// bytes as the configuration an earlier run stored, each value's readings,
// and a push message's integer values.
#include <cctype>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "framework/fire/FirebaseMessages.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/local/fire/HttpRemoteConfig.h"
#include "platform/system/BoundedJson.h"

using namespace platform;

namespace {
// Only a whole decimal 32-bit integer is handed on, and it is that integer.
void ReadPushIntegers(const std::map<std::string, std::string>& values) {
    PushMessage message;
    message.data = values;
    for (const auto& [key, text] : values) {
        Halvorn::Fire::FirebaseMessages::TryDeserializeIntValue(message, key, [&text = text](int value) {
            char* end = nullptr;
            const long long n = std::strtoll(text.c_str(), &end, 10);
            const bool decimal =
                !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-');
            if (!decimal || *end != '\0' || n != value) __builtin_trap();
        });
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = (QuietLog(), FuzzScratchFolder("remote-config"));
    static HttpClient client;
    const std::string_view text = AsText(data, size);

    if (const auto values = HttpRemoteConfig::ParseDocument(text)) ReadPushIntegers(*values);

    WriteFuzzFile(folder / HttpRemoteConfig::kActiveFile, text);
    const HttpRemoteConfig stored("", folder, client);
    const auto doc = BoundedJson::Parse(text);
    if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) return 0;
    for (const auto& [key, value] : doc["values"].items()) {
        const auto read = stored.GetValue(key);
        if (read.stringValue != (value.is_string() ? value.get<std::string>() : value.dump()))
            __builtin_trap();
    }
    return 0;
}
