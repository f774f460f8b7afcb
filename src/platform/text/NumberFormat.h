// Number texts as the game shows them. Scores and prices group thousands the
// way Russian players read them (a no-break space between groups), the points
// label groups with commas; everything else is plain decimal.
#pragma once
#include <string>

namespace platform {

enum class Culture {
    Invariant,  // "1,234,567"
    RuRU,       // "1 234 567" with U+00A0 NO-BREAK SPACE between the groups
};

class NumberFormat {
public:
    static std::string FormatGrouped(long long value, Culture culture);

    // The shortest decimal text that reads back as the same float: "2", "2.5",
    // "0.1", "-3". Very large or small magnitudes switch to "1E+07" / "1E-05";
    // NaN and infinities read "NaN", "Infinity", "-Infinity".
    static std::string ShortestFloat(float value);

    // At least two digits: "05", "12", "123", "-05".
    static std::string TwoDigits(int value);
};

}  // namespace platform
