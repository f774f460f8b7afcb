#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace platform {

std::string NumberFormat::FormatGrouped(long long value, Culture culture) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    const std::string_view text(buf, static_cast<std::size_t>(end - buf));
    const bool negative = text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    const std::string_view separator = culture == Culture::RuRU ? std::string_view("\xC2\xA0") : ",";

    std::string out;
    out.reserve(text.size() + (digits.size() / 3) * separator.size());
    if (negative) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string NumberFormat::ShortestFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // Scientific form gives the shortest round-trip digits and their exponent
    // ("1.25e+03"); the layout below then picks fixed or exponent notation.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    const bool negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());

    std::string out = negative ? "-" : "";
    if (value == 0.0f) return out + "0";

    // The general format our texts were written for: the decimal point sits
    // after `point` digits; beyond 7 integer digits (or more when the shortest
    // form is longer) or below 1e-4 it writes an exponent of at least two digits.
    const int point = exponent + 1;
    const int maxDigits = std::max(static_cast<int>(digits.size()), 7);
    if (point > maxDigits || point < -3) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        const int e = point - 1;
        out += e < 0 ? "E-" : "E+";
        if (std::abs(e) < 10) out += '0';
        out += std::to_string(std::abs(e));
        return out;
    }
    if (point <= 0) return out + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    if (static_cast<std::size_t>(point) >= digits.size())
        return out + digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    return out + digits.substr(0, static_cast<std::size_t>(point)) + "." +
           digits.substr(static_cast<std::size_t>(point));
}

std::string NumberFormat::TwoDigits(int value) {
    const long long v = value;  // widened so that the lowest int has a magnitude
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return v < 0 ? "-" + digits : digits;
}

}  // namespace platform
