// The analytics queue an earlier run left in the data folder, read the way a
// new start reads it: whatever it held, the file is whole lines afterwards
// and every queued line is a JSON object.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/local/fire/DurableAnalytics.h"
#include "platform/system/DataFile.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = (QuietLog(), FuzzScratchFolder("analytics"));
    static HttpClient client;
    const auto file = folder / DurableAnalytics::kQueueFile;
    WriteFuzzFile(file, AsText(data, size));
    std::size_t queued = 0;
    {
        DurableAnalytics analytics("", folder, client);  // no collector: nothing leaves
        queued = analytics.QueuedCount();
    }
    const auto after = DataFile::Read(file);
    if (!after) return 0;
    if (!after->empty() && after->back() != '\n') __builtin_trap();
    std::istringstream in(*after);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line); ++lines)
        if (!nlohmann::json::parse(line, nullptr, false).is_object()) __builtin_trap();
    if (lines != queued) __builtin_trap();
    return 0;
}
