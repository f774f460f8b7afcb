#include "progression/stats/GamePlayDataText.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace {
int N(DinoType v) { return static_cast<int>(v); }
int N(ObjectType v) { return static_cast<int>(v); }
int N(Map v) { return static_cast<int>(v); }
int N(GameMode v) { return static_cast<int>(v); }

// A decimal 32-bit integer with an optional sign; blanks around it are allowed
// as a hand-edited save may carry them.
std::optional<std::int32_t> ParseInt(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t sep = line.find(';', start);
        fields.push_back(
            line.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
        if (sep == std::string_view::npos) return fields;
        start = sep + 1;
    }
}

// The line reader of the load: takes one line off the front of text, with LF,
// CR or CR LF as its end.
std::string_view NextLine(std::string_view& text) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
        text = {};
    } else {
        const std::size_t skip =
            (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
        text.remove_prefix(end + skip);
    }
    return line;
}

class LineError {
public:
    std::string what;
};

// Field i of the line as a number; throws a LineError when it is missing or bad.
std::int32_t Field(const std::vector<std::string_view>& f, std::size_t i) {
    if (i >= f.size()) throw LineError{fmt::format("field {} missing", i)};
    const auto v = ParseInt(f[i]);
    if (!v) throw LineError{fmt::format("field {} \"{}\" is not an integer", i, f[i])};
    return *v;
}

GamePlayData::Data& Existing(GamePlayData& data, DinoType hero) {
    GamePlayData::Data* d = data.playerData.Find(hero);
    if (!d) throw LineError{fmt::format("no record for hero {}", N(hero))};
    return *d;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
}  // namespace

std::string GamePlayDataText::Write(const GamePlayData& data) {
    std::string out;
    auto it = std::back_inserter(out);
    for (const auto& [hero, d] : data.playerData) {
        fmt::format_to(it, "HeroType;{}\n", N(hero));
        for (const auto& [type, count] : d.enemiesKilledByType)
            fmt::format_to(it, "EnemiesKilledByType;{};{}\n", N(type), count);
        fmt::format_to(it, "TotalEnemiesKilledByThisHero;{}\n", d.totalEnemiesKilledByThisHero);
        for (const auto& [kind, count] : d.objectsDestroyed)
            fmt::format_to(it, "ObjectsDestroyed;{};{}\n", N(kind), count);
        fmt::format_to(it, "TotalObjectsDestroyed;{}\n", d.totalObjectsDestroyed);
        fmt::format_to(it, "GamesPlayedOnAnyMapAndAnyMode;{}\n", d.gamesPlayedOnAnyMapAndAnyMode);
        for (const auto& [map, modes] : d.mapData)
            for (const auto& [mode, count] : modes)
                fmt::format_to(it, "MapPlayed;{};{};{}\n", N(map), N(mode), count);
        out += '\n';
    }
    return out;
}

bool GamePlayDataText::Read(std::string_view text, GamePlayData& data, std::string* error) {
    DinoType hero = DinoType::None;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::string_view line = NextLine(text);
        ++lineNumber;
        try {
            const auto f = Split(line);
            // The keys are tested one after the other, as independent checks.
            if (StartsWith(line, "HeroType")) hero = static_cast<DinoType>(Field(f, 1));
            if (StartsWith(line, "EnemiesKilledByType")) {
                const auto type = static_cast<DinoType>(Field(f, 1));
                const std::int32_t count = Field(f, 2);
                data.RecordOf(hero).enemiesKilledByType[type] = count;
            }
            if (StartsWith(line, "TotalEnemiesKilledByThisHero")) {
                const std::int32_t v = Field(f, 1);
                Existing(data, hero).totalEnemiesKilledByThisHero = v;
            }
            if (StartsWith(line, "ObjectsDestroyed")) {
                const auto kind = static_cast<ObjectType>(Field(f, 1));
                const std::int32_t count = Field(f, 2);
                Existing(data, hero).objectsDestroyed[kind] = count;
            }
            if (StartsWith(line, "TotalObjectsDestroyed")) {
                const std::int32_t v = Field(f, 1);
                Existing(data, hero).totalObjectsDestroyed = v;
            }
            if (StartsWith(line, "GamesPlayedOnAnyMapAndAnyMode")) {
                const std::int32_t v = Field(f, 1);
                Existing(data, hero).gamesPlayedOnAnyMapAndAnyMode = v;
            }
            if (StartsWith(line, "MapPlayed")) {
                const auto map = static_cast<Map>(Field(f, 1));
                const auto mode = static_cast<GameMode>(Field(f, 2));
                const std::int32_t count = Field(f, 3);
                Existing(data, hero).mapData[map][mode] = count;
            }
        } catch (const LineError& e) {
            if (error) *error = fmt::format("line {} \"{}\": {}", lineNumber, line, e.what);
            return false;
        }
    }
    return true;
}
