// A particle effect ("eat_fx", "dead_fx", smoke). Headless there are no
// particles, only the effect's timeline: it emits for `duration` seconds of
// game time (for ever when looping) and is playing until the last particle
// has lived out `startLifetime` after that. The window back end draws from
// the same timeline, so an effect looks the length the game thinks it is.
#pragma once
#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {

class ParticleSystem : public Component {
public:
    float duration = 5.0f;
    bool loop = false;
    bool playOnAwake = true;  // starts when it becomes enabled
    bool useUnscaledTime = false;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float emissionRate = 10.0f;  // particles per second while emitting
    int burstCount = 0;          // particles emitted at once when it starts
    int maxParticles = 1000;

    void Play();
    // Stops emitting; particles already out live on unless `clear`.
    void Stop(bool clear = false);
    void Clear();

    bool isPlaying() const;  // emitting or particles still alive
    bool isEmitting() const;
    bool IsAlive() const { return isPlaying(); }
    // Seconds since Play, in the effect's own time.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    double Now() const;

    bool playing_ = false;
    double startedAt_ = 0;
    double stoppedAt_ = -1;  // < 0 while emitting
};

}  // namespace platform
