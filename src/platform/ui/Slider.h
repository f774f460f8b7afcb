// A value between a minimum and a maximum (the experience bar, volume
// sliders). The value always lies within the range: changing the range pulls
// it back in, and a changed value is reported to onValueChanged.
#pragma once
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace platform {

class Slider : public Component {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    bool interactable = true;
    Direction direction = Direction::LeftToRight;
    bool handle = false;  // a knob at the value, for sliders a player drags (bars have none)
    CallbackList<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    bool wholeNumbers() const { return wholeNumbers_; }

    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }

    // 0..1 across the range (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    // Whether a drag by the pointer may move it (same rules as Button).
    bool IsInteractable() const;

private:
    void Set(float v, bool notify);

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace platform
