#include "platform/render/sdl/FrameScan.h"

#include <typeinfo>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Joystick.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WorldText.h"

namespace platform {

namespace {
// Exact type tests: far cheaper than dynamic_cast over thousands of props,
// and none of these components is subclassed.
template <typename T>
T* As(Component* c) {
    return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
}

bool UnderCanvas(const GameObject* go) {
    for (const Transform* t = go->transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return true;
    return false;
}
}  // namespace

void FrameScan::Collect() {
    sun_ = nullptr;
    particles_.clear();
    worldTexts_.clear();
    canvases_.clear();
    joysticks_.clear();
    worldSliders_.clear();
    objects_ = 0;
    for (GameObject* go : Engine::Get().objects()) {
        if (go->destroyRequested() || !go->activeInHierarchy()) continue;
        ++objects_;
        for (const auto& owned : go->components()) {
            Component* c = owned.get();
            if (!c->enabled()) continue;
            if (auto* ps = As<ParticleSystem>(c)) {
                particles_.push_back(ps);
            } else if (auto* text = As<WorldText>(c)) {
                worldTexts_.push_back(text);
            } else if (auto* canvas = As<Canvas>(c)) {
                if (canvas->renderMode != Canvas::RenderMode::WorldSpace && !UnderCanvas(go))
                    canvases_.push_back(canvas);
            } else if (auto* light = As<Light>(c)) {
                if (!sun_ && light->type == Light::Type::Directional) sun_ = light;
            } else if (auto* stick = As<Joystick>(c)) {
                joysticks_.push_back(stick);
            } else if (auto* slider = As<Slider>(c)) {
                if (!UnderCanvas(go)) worldSliders_.push_back(slider);
            }
        }
    }
    // Insertion sort: stable, in place (std::stable_sort may allocate), and
    // there are only a handful of canvases.
    for (std::size_t i = 1; i < canvases_.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases_[j - 1]->sortingOrder > canvases_[j]->sortingOrder; --j)
            std::swap(canvases_[j - 1], canvases_[j]);
}

}  // namespace platform
