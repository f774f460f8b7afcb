#include "platform/audio/SoundPlayer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace platform {

AudioSource* SoundPlayer::FreeVoice() {
    const std::size_t wanted = static_cast<std::size_t>(std::max(voices, 1));
    AudioSource* oldest = nullptr;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        AudioSource* v = voices_[i].get();
        if (!v) {  // someone removed it: make a fresh one in its place
            voices_[i] = gameObject()->AddComponent<AudioSource>();
            return voices_[i].get();
        }
        if (!v->isPlaying()) return v;
        if (!oldest || v->time() > oldest->time()) oldest = v;
    }
    if (voices_.size() < wanted) {
        voices_.push_back(gameObject()->AddComponent<AudioSource>());
        voiceSound_.emplace_back();
        return voices_.back().get();
    }
    return oldest;
}

bool SoundPlayer::Play(std::string_view name) {
    if (!isActiveAndEnabled()) return false;
    const Sound* mapped = nullptr;
    for (const Sound& s : sounds)
        if (s.name == name) mapped = &s;
    AudioSource* voice = FreeVoice();
    if (!voice) return false;
    voice->clip = mapped && !mapped->clip.empty() ? mapped->clip : std::string(name);
    voice->volume = volume * (mapped ? mapped->volume : 1.0f);
    voice->group = group;
    voice->loop = false;
    voice->Play();
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].get() == voice) voiceSound_[i] = std::string(name);

    PlayRecord record{std::string(name), voice->clip, Time::time()};
    if (history_.size() < kHistory)
        history_.push_back(std::move(record));
    else
        history_[total_ % kHistory] = std::move(record);
    ++total_;
    auto counted =
        std::find_if(counts_.begin(), counts_.end(), [&](const auto& c) { return c.first == name; });
    if (counted != counts_.end())
        ++counted->second;
    else
        counts_.emplace_back(std::string(name), 1);
    return true;
}

bool SoundPlayer::IsPlaying(std::string_view name) const {
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (const AudioSource* v = voices_[i].get(); v && voiceSound_[i] == name && v->isPlaying())
            return true;
    return false;
}

std::vector<SoundPlayer::PlayRecord> SoundPlayer::lastPlays() const {
    if (history_.size() < kHistory) return history_;
    std::vector<PlayRecord> ordered;
    ordered.reserve(kHistory);
    for (std::size_t i = 0; i < kHistory; ++i) ordered.push_back(history_[(total_ + i) % kHistory]);
    return ordered;
}

std::size_t SoundPlayer::playCount(std::string_view name) const {
    for (const auto& [sound, count] : counts_)
        if (sound == name) return count;
    return 0;
}

}  // namespace platform
