#include "app/content/MapValidator.h"

#include "platform/text/JsonNumber.h"

using namespace platform;

namespace {
using nlohmann::json;

// Far beyond any map we ship, near enough that sizes and positions stay
// exact in a float and areas stay finite.
constexpr double kMaxCoordinate = 10000;
constexpr int kMaxLevel = 99;

struct Check {
    std::optional<std::string> problem;

    bool Fail(const std::string& path, std::string_view what) {
        if (!problem) problem = path + ": " + std::string(what);
        return false;
    }

    bool Number(const json& j, const std::string& path, double lowest, double highest) {
        if (!j.is_number()) return Fail(path, "expected a number");
        if (!JsonNumber::Finite(j, lowest, highest))
            return Fail(path, "must be a number from " + Plain(lowest) + " to " + Plain(highest));
        return true;
    }

    bool Whole(const json& j, const std::string& path, int lowest, int highest) {
        if (!j.is_number_integer()) return Fail(path, "expected a whole number");
        if (!JsonNumber::Whole(j, lowest, highest))
            return Fail(path, "must be a whole number from " + Plain(lowest) + " to " + Plain(highest));
        return true;
    }

    bool Numbers(const json& j, const std::string& path, std::size_t count, std::string_view shape,
                 double lowest, double highest) {
        if (!j.is_array() || j.size() != count) return Fail(path, "expected " + std::string(shape));
        for (std::size_t i = 0; i < count; ++i)
            if (!Number(j[i], path + "[" + std::to_string(i) + "]", lowest, highest)) return false;
        return true;
    }

    // Optional fields: absent is fine, present must be right.
    template <typename F>
    bool IfPresent(const json& object, const char* key, const std::string& path, F&& check) {
        const auto it = object.find(key);
        return it == object.end() || check(*it, path.empty() ? std::string(key) : path + "." + key);
    }

    template <typename F>
    bool EachObject(const json& map, const char* key, F&& check) {
        return IfPresent(map, key, "", [&](const json& list, const std::string& path) {
            if (!list.is_array()) return Fail(path, "expected a list");
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string at = path + "[" + std::to_string(i) + "]";
                if (!list[i].is_object()) return Fail(at, "expected an object");
                if (!check(list[i], at)) return false;
            }
            return true;
        });
    }

    bool Required(const json& object, const char* key, const std::string& path) {
        return object.contains(key) || Fail(path + "." + key, "missing");
    }

    static std::string Plain(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};

bool PlacedBox(Check& c, const json& piece, const std::string& path) {
    for (const char* key : {"x", "z", "size"})
        if (!c.Required(piece, key, path)) return false;
    return c.Number(piece["x"], path + ".x", -kMaxCoordinate, kMaxCoordinate) &&
           c.Number(piece["z"], path + ".z", -kMaxCoordinate, kMaxCoordinate) &&
           c.Numbers(piece["size"], path + ".size", 3, "[width, height, depth], three numbers", 0.001,
                     kMaxCoordinate);
}
}  // namespace

std::optional<std::string> MapValidator::FirstProblem(const json& map) {
    Check c;
    if (!map.is_object()) return "(top): expected an object";
    auto number = [&](double lowest, double highest) {
        return [&c, lowest, highest](const json& j, const std::string& path) {
            return c.Number(j, path, lowest, highest);
        };
    };
    auto colour = [&](const json& j, const std::string& path) {
        return c.Numbers(j, path, 4, "[r, g, b, a], four numbers from 0 to 1", 0, 1);
    };
    c.IfPresent(map, "name", "",
                [&](const json& j, const std::string& path) {
                    return j.is_string() || c.Fail(path, "expected a text");
                }) &&
        c.IfPresent(map, "halfSize", "", number(1, kMaxCoordinate)) &&
        c.IfPresent(map, "wallHeight", "", number(0.1, kMaxCoordinate)) &&
        c.IfPresent(map, "groundColor", "", colour) && c.IfPresent(map, "wallColor", "", colour) &&
        c.IfPresent(map, "spawnPoints", "",
                    [&](const json& list, const std::string& path) {
                        if (!list.is_array()) return c.Fail(path, "expected a list");
                        for (std::size_t i = 0; i < list.size(); ++i)
                            if (!c.Numbers(list[i], path + "[" + std::to_string(i) + "]", 2,
                                           "[x, z], two numbers", -kMaxCoordinate, kMaxCoordinate))
                                return false;
                        return true;
                    }) &&
        c.EachObject(map, "props",
                     [&](const json& prop, const std::string& path) {
                         for (const char* key : {"kind", "level"})
                             if (!c.Required(prop, key, path)) return false;
                         if (!prop["kind"].is_string()) return c.Fail(path + ".kind", "expected a text");
                         return c.Whole(prop["level"], path + ".level", 0, kMaxLevel) &&
                                PlacedBox(c, prop, path) &&
                                c.IfPresent(prop, "rot", path, number(-36000, 36000));
                     }) &&
        c.EachObject(map, "scenery",
                     [&](const json& piece, const std::string& path) { return PlacedBox(c, piece, path); });
    return c.problem;
}

std::optional<json> MapValidator::Read(std::string_view text, std::string& problem) {
    json map = json::parse(text, nullptr, false);
    if (map.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    if (auto p = FirstProblem(map)) {
        problem = std::move(*p);
        return std::nullopt;
    }
    return map;
}
