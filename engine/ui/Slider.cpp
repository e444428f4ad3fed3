/*
 * Turns pointer positions and values from code into one stored number. Setters and drags all end
 * in set, which limits the value, drops it if nothing changed and raises the event; only loading
 * goes round it, through constrainAfterLoad.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::describe(TypeBuilder<Slider>& type)
{
    type.base<Selectable>("Selectable")
        .field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::onValueChanged)
        .afterLoad(&Slider::constrainAfterLoad);
}

void Slider::setValue(float value)
{
    set(value, true);
}

void Slider::setValueWithoutNotify(float value)
{
    set(value, false);
}

float Slider::normalizedValue() const
{
    // An empty range would divide by zero.
    return maxValue_ == minValue_ ? 0.0f : (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::setNormalizedValue(float fraction)
{
    setValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::setMinValue(float minimum)
{
    // Setting the current value again pulls it into the new range, and raises the event only if
    // that moves it.
    minValue_ = minimum;
    set(value_, true);
}

void Slider::setMaxValue(float maximum)
{
    maxValue_ = maximum;
    set(value_, true);
}

void Slider::setWholeNumbers(bool whole)
{
    wholeNumbers_ = whole;
    set(value_, true);
}

void Slider::pointerPressed(const Vector2& pixel)
{
    Selectable::pointerPressed(pixel);
    setFromPixel(pixel);
}

void Slider::pointerDragged(const Vector2& pixel)
{
    setFromPixel(pixel);
}

float Slider::constrained(float value) const
{
    // std::clamp needs ordered bounds, so the two are sorted here in case the minimum lies above
    // the maximum.
    const float clamped = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? static_cast<float>(roundToInt(clamped)) : clamped;
}

void Slider::set(float value, bool notify)
{
    // NaN would pass through the clamp and compare unequal to any stored value.
    if (std::isnan(value)) {
        return;
    }
    const float next = constrained(value);
    if (next == value_) {
        return;
    }
    value_ = next;
    if (notify) {
        onValueChanged.invoke(value_);
    }
}

void Slider::setFromPixel(const Vector2& pixel)
{
    const Rect area = RectTransform::screenRectOf(object());
    if (area.width <= 0.0f) {
        return;
    }
    // In a range of 0 to 10, an area starting at 100 and 200 wide turns pixel 150 into 0.25, then
    // 2.5.
    setNormalizedValue((pixel.x - area.x) / area.width);
}

void Slider::constrainAfterLoad()
{
    // Fits the authored value to the authored range without raising onValueChanged.
    value_ = constrained(value_);
}

} // namespace engine
