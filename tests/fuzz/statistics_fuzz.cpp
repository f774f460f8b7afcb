// The statistics text: read over fresh records, then what was read must
// write and read back to the same text.
#include <string>

#include "FuzzInput.h"
#include "progression/stats/GamePlayData.h"
#include "progression/stats/GamePlayDataText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (QuietLog(), true);
    (void)quiet;
    GamePlayData read;
    std::string error;
    GamePlayDataText::Read(AsText(data, size), read, &error);
    const std::string written = GamePlayDataText::Write(read);
    GamePlayData again;
    if (!GamePlayDataText::Read(written, again) || GamePlayDataText::Write(again) != written)
        __builtin_trap();
    return 0;
}
