#include "platform/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/input/ScriptedInput.h"
#include "platform/system/DataFile.h"

namespace platform {

namespace {
constexpr std::string_view kKeyNames[] = {
    "None", "Escape",  "Return",    "Space",     "Backspace",  "Delete", "Tab", "W",  "A",  "S",
    "D",    "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Home",   "End", "F9", "F11"};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(KeyCode::Count));

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool Number(std::string_view w, long long& out) {
    const auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc{} && r.ptr == w.data() + w.size();
}

bool Number(std::string_view w, float& out) {
    // from_chars for floats: locale-free, so a script reads the same everywhere.
    const auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc{} && r.ptr == w.data() + w.size() && std::isfinite(out);
}

bool Point(const std::vector<std::string_view>& w, std::size_t at, Vec2& p) {
    return w.size() > at + 1 && Number(w[at], p.x) && Number(w[at + 1], p.y);
}

// The rest of the line after the first `skip` words, as written.
std::string_view Rest(std::string_view line, std::size_t skip) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < skip; ++k) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string_view rest = line.substr(i);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.remove_suffix(1);
    return rest;
}

// One line into the script; the reason when it cannot be read.
std::string Step(std::string_view line, ScriptedInput& s, InputScript::Settings& settings) {
    std::vector<std::string_view> w = Words(line);
    if (w.empty() || w[0].front() == '#') return {};
    if (w[0].front() == '@') {
        long long frame = 0;
        if (!Number(w[0].substr(1), frame) || frame < 0) return "a frame number after @";
        s.At(frame);
        line = Rest(line, 1);
        w.erase(w.begin());
        if (w.empty()) return {};
    }
    const std::string_view verb = w[0];
    const std::string_view sub = w.size() > 1 ? w[1] : std::string_view{};
    if (verb == "seed") {
        long long seed = 0;
        if (w.size() != 2 || !Number(w[1], seed) || seed < 0) return "seed takes one number";
        settings.seed = static_cast<std::uint64_t>(seed);
    } else if (verb == "mode" || verb == "map" || verb == "scene") {
        if (w.size() != 2) return std::string(verb) + " takes one name";
        (verb == "mode" ? settings.mode : verb == "map" ? settings.map : settings.scene) = std::string(w[1]);
    } else if (verb == "wait") {
        long long n = 1;
        if (w.size() > 2 || (w.size() == 2 && (!Number(w[1], n) || n < 0))) return "wait takes a frame count";
        s.Wait(static_cast<int>(std::min(n, 1LL << 30)));
    } else if (verb == "key") {
        const auto key = w.size() == 3 ? InputScript::ParseKey(w[2]) : std::nullopt;
        if (!key) return "key down|up|tap NAME";
        if (sub == "down")
            s.KeyDown(*key);
        else if (sub == "up")
            s.KeyUp(*key);
        else if (sub == "tap")
            s.Tap(*key);
        else
            return "key down|up|tap NAME";
    } else if (verb == "pointer") {
        Vec2 p{};
        if (w.size() != 4 || !Point(w, 2, p)) return "pointer down|move|up X Y";
        if (sub == "down")
            s.PointerDown(p);
        else if (sub == "move")
            s.PointerMove(p);
        else if (sub == "up")
            s.PointerUp(p);
        else
            return "pointer down|move|up X Y";
    } else if (verb == "drag") {
        Vec2 a{}, b{};
        long long frames = 0;
        if (w.size() != 6 || !Point(w, 1, a) || !Point(w, 3, b) || !Number(w[5], frames) || frames < 1)
            return "drag X1 Y1 X2 Y2 FRAMES";
        s.Drag(a, b, static_cast<int>(std::min(frames, 100000LL)));
    } else if (verb == "touch") {
        long long finger = 0;
        Vec2 p{};
        if (w.size() != 5 || !Number(w[2], finger) || finger < 0 || finger > 1000 || !Point(w, 3, p))
            return "touch down|move|up FINGER X Y";
        const int f = static_cast<int>(finger);
        if (sub == "down")
            s.TouchDown(f, p);
        else if (sub == "move")
            s.TouchMove(f, p);
        else if (sub == "up")
            s.TouchUp(f, p);
        else
            return "touch down|move|up FINGER X Y";
    } else if (verb == "type") {
        s.Type(std::string(Rest(line, 1)));
    } else if (verb == "stick") {
        Vec2 p{};
        if (w.size() != 3 || !Point(w, 1, p)) return "stick X Y";
        s.Stick(p);
    } else if (verb == "press") {
        if (w.size() != 2) return "press takes one object path";
        s.Press(std::string(w[1]));
    } else if (verb == "screenshot") {
        const std::string_view file = Rest(line, 1);
        if (file.empty()) return "screenshot takes a file name";
        s.Screenshot(std::string(file));
    } else {
        return "unknown step \"" + std::string(verb) + "\"";
    }
    return {};
}
}  // namespace

std::string_view InputScript::KeyName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "None";
}

std::optional<KeyCode> InputScript::ParseKey(std::string_view name) {
    for (std::size_t i = 1; i < std::size(kKeyNames); ++i)
        if (kKeyNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

bool InputScript::Load(std::string_view text, ScriptedInput& script, Settings& settings, std::string& error) {
    std::size_t lineNo = 0;
    while (!text.empty()) {
        ++lineNo;
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (const std::string why = Step(line, script, settings); !why.empty()) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
    }
    return true;
}

bool InputScript::LoadFile(const std::string& path, ScriptedInput& script, Settings& settings,
                           std::string& error) {
    auto text = DataFile::ReadRegular(path, kMaxBytes, error);
    if (!text) {
        if (error.empty()) error = "cannot read " + path;
        return false;
    }
    return Load(*text, script, settings, error);
}

}  // namespace platform
