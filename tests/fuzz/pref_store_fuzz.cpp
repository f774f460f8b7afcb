// The preference file itself, damaged any way at all: opening it must
// salvage or start fresh, never crash, and leave a store that saves.

#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "platform/prefs/PrefStore.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        QuietLog();
        return FuzzScratchFolder("prefs");
    }();
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "prefs.sqlite3";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        PrefStore look(file, true);
        (void)look.GetInt("points");
    }
    PrefStore store(file);
    store.SetInt("points", 7);
    if (store.IsPersistent() && !store.Flush()) __builtin_trap();
    return 0;
}
