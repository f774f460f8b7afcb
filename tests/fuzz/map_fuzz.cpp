// Map files: the checks that stand between a map file and the scene builder.
#include <string>

#include "FuzzInput.h"
#include "app/content/MapValidator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (QuietLog(), true);
    (void)quiet;
    std::string problem;
    if (auto map = MapValidator::Read(AsText(data, size), problem)) {
        // What the builder reads, read the way it reads it: a map that passed
        // must never throw or convert out of range here.
        (void)map->value("halfSize", 40.0f);
        (void)map->value("wallHeight", 8.0f);
        for (const auto& p : map->value("spawnPoints", nlohmann::json::array()))
            (void)(p[0].get<float>() + p[1].get<float>());
        for (const char* list : {"props", "scenery"})
            for (const auto& p : map->value(list, nlohmann::json::array())) {
                (void)(p.at("x").get<float>() + p.at("z").get<float>() + p.value("rot", 0.0f));
                for (const auto& s : p.at("size")) (void)s.get<float>();
                if (p.contains("level")) (void)p.at("level").get<int>();
                if (p.contains("kind")) (void)p.at("kind").get<std::string>();
            }
    } else if (problem.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    return 0;
}
