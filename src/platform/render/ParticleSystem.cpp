#include "platform/render/ParticleSystem.h"

#include "platform/engine/Time.h"

namespace platform {

double ParticleSystem::Now() const { return useUnscaledTime ? Time::unscaledTime() : Time::time(); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Play() {
    // Playing an effect that is already running keeps its timeline, as a
    // second Play on a live effect would not restart it either.
    if (isPlaying() && stoppedAt_ < 0) return;
    playing_ = true;
    startedAt_ = Now();
    stoppedAt_ = -1;
}

void ParticleSystem::Stop(bool clear) {
    if (!playing_) return;
    if (clear) {
        playing_ = false;
        return;
    }
    if (stoppedAt_ < 0) stoppedAt_ = Now();
}

void ParticleSystem::Clear() {
    // Without live particles a stopped effect is over at once.
    if (stoppedAt_ >= 0) playing_ = false;
}

float ParticleSystem::time() const { return playing_ ? static_cast<float>(Now() - startedAt_) : 0.0f; }

bool ParticleSystem::isEmitting() const {
    if (!playing_ || stoppedAt_ >= 0) return false;
    return loop || Now() - startedAt_ < duration;
}

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    const bool stopped = stoppedAt_ >= 0;
    if (loop && !stopped) return true;
    double emissionEnd = loop ? stoppedAt_ : startedAt_ + duration;
    if (stopped && stoppedAt_ < emissionEnd) emissionEnd = stoppedAt_;
    return Now() < emissionEnd + startLifetime;
}

}  // namespace platform
