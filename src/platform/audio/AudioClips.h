// Clip lengths by name. The audio back end registers the length of every clip
// it loads; headless runs know only what is registered here, and a clip that
// nobody registered lasts one second, so that "is it still playing" has an
// answer everywhere.
#pragma once
#include <string>
#include <string_view>

namespace platform {

class AudioClips {
public:
    static constexpr float kDefaultLength = 1.0f;

    // Negative or non-finite lengths are taken as 0.
    static void SetLength(std::string_view clip, float seconds);
    static float Length(std::string_view clip);
    static bool Has(std::string_view clip);
    static void Clear();
};

}  // namespace platform
