#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/engine/Math.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;  // no value to clamp: keep the current one
    // Rounded before clamping so that the value never leaves the range (it is
    // whole unless a bound is not).
    if (wholeNumbers_) v = std::round(v);
    // Minimum first: a range set upside down (min above max) settles on max,
    // as engines' sliders do.
    if (v < min_) v = min_;
    if (v > max_) v = max_;
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Raise(value_);
}

void Slider::setMinValue(float v) {
    if (std::isnan(v)) return;
    min_ = v;
    Set(value_, true);
}

void Slider::setMaxValue(float v) {
    if (std::isnan(v)) return;
    max_ = v;
    Set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (max_ <= min_) return 0.0f;
    return math::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * math::Clamp01(t)); }

bool Slider::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

}  // namespace platform
