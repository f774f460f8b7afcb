// One walk over the scene per drawn frame, collecting what the window draws
// besides mesh renderers (which keep their own list): the sun, particle
// effects, world texts, canvases, joysticks and sliders. The lists keep their
// memory from frame to frame, so a steady scene allocates nothing here.
#pragma once
#include <vector>

namespace platform {

class Light;
class ParticleSystem;
class WorldText;
class Canvas;
class Joystick;
class Slider;

class FrameScan {
public:
    void Collect();

    const Light* sun() const { return sun_; }
    const std::vector<ParticleSystem*>& particles() const { return particles_; }
    const std::vector<WorldText*>& worldTexts() const { return worldTexts_; }
    // Screen-space canvases that are no part of another canvas, by sorting order.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    const std::vector<Joystick*>& joysticks() const { return joysticks_; }
    // Sliders outside every canvas: bars that float in the world (the experience bar).
    const std::vector<Slider*>& worldSliders() const { return worldSliders_; }
    std::size_t objects() const { return objects_; }

private:
    const Light* sun_ = nullptr;
    std::vector<ParticleSystem*> particles_;
    std::vector<WorldText*> worldTexts_;
    std::vector<Canvas*> canvases_;
    std::vector<Joystick*> joysticks_;
    std::vector<Slider*> worldSliders_;
    std::size_t objects_ = 0;
};

}  // namespace platform
