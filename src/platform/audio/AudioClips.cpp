#include "platform/audio/AudioClips.h"

#include <cmath>
#include <map>

namespace platform {

namespace {
std::map<std::string, float, std::less<>>& Lengths() {
    static std::map<std::string, float, std::less<>> lengths;
    return lengths;
}
}  // namespace

void AudioClips::SetLength(std::string_view clip, float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    auto& lengths = Lengths();
    if (auto it = lengths.find(clip); it != lengths.end())
        it->second = seconds;
    else
        lengths.emplace(std::string(clip), seconds);
}

float AudioClips::Length(std::string_view clip) {
    const auto& lengths = Lengths();
    auto it = lengths.find(clip);
    return it != lengths.end() ? it->second : kDefaultLength;
}

bool AudioClips::Has(std::string_view clip) { return Lengths().find(clip) != Lengths().end(); }

void AudioClips::Clear() { Lengths().clear(); }

}  // namespace platform
