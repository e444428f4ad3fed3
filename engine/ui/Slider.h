#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

// A value in a range, dragged along the slider's width from left (minimum)
// to right (maximum). Every value set is clamped into the range and, with
// whole numbers on, rounded (halves to even). `onValueChanged` is raised on
// every real change, from a drag or from code; setValueWithoutNotify and
// equal values raise nothing.
class Slider : public Selectable {
public:
    static void describe(TypeBuilder<Slider>& type);

    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The value as a fraction of the range (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    // A change of range or rounding applies to the value at once, notifying.
    float minValue() const { return minValue_; }
    void setMinValue(float minimum);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float maximum);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

    UiEvent<float> onValueChanged;

protected:
    void pointerPressed(const Vector2& pixel) override;
    void pointerDragged(const Vector2& pixel) override;

private:
    float constrained(float value) const;
    void set(float value, bool notify);
    void setFromPixel(const Vector2& pixel);
    void constrainAfterLoad();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

} // namespace engine
