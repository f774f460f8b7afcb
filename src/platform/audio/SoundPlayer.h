// The sound-player kit: plays short named sounds on request (Play("kill")).
// A sound name maps to a clip (the name itself unless mapped); several sounds
// can overlap, each on a voice of its own, and when every voice is busy the
// one that started first is cut off. The last plays are kept for tests and
// for the match report.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"

namespace platform {

class SoundPlayer : public Component {
public:
    struct Sound {
        std::string name;
        std::string clip;
        float volume = 1.0f;
    };
    struct PlayRecord {
        std::string name;
        std::string clip;
        double time;  // game time of the request
    };

    std::vector<Sound> sounds;  // optional mapping of names to clips
    float volume = 1.0f;
    int voices = 4;
    AudioSource::Group group = AudioSource::Group::Effects;
    static constexpr std::size_t kHistory = 16;

    // False (nothing plays) while the player is not active and enabled.
    bool Play(std::string_view name);
    bool IsPlaying(std::string_view name) const;

    // Oldest first, at most kHistory entries.
    std::vector<PlayRecord> lastPlays() const;
    std::size_t playCount() const { return total_; }
    std::size_t playCount(std::string_view name) const;

private:
    AudioSource* FreeVoice();

    std::vector<Ref<AudioSource>> voices_;
    std::vector<std::string> voiceSound_;  // sound name per voice
    std::vector<PlayRecord> history_;      // ring of kHistory
    std::vector<std::pair<std::string, std::size_t>> counts_;
    std::size_t total_ = 0;
};

}  // namespace platform
