// One game that a catalogue entry advertises, by the advertised game's Name.
#pragma once
#include <cstdint>
#include <string>

#include "framework/crosspromotion/JsonMember.h"

namespace Halvorn::Core::CrossPromotion {

struct Advertisement {
    // Carried from the catalogue; the rotation does not look at it.
    enum class Format : std::int32_t { Icon = 0, Interstitial = 1, Banner = 2, LargeBanner = 3 };

    Format format = Format::Icon;
    std::string gameName;
};

// Formats are written by name; a name or number outside the list is an error.
void to_json(Json& j, const Advertisement& a);
void from_json(const Json& j, Advertisement& a);

}  // namespace Halvorn::Core::CrossPromotion
