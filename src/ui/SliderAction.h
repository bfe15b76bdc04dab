// What a slider reports to its owner when its value changes; the owner subclasses it
// and the slider owns it.
#pragma once

namespace ui
{
class Slider;

class SliderAction
{
public:
    virtual void ValueChangedCallback(Slider *sender) {}
    virtual ~SliderAction() = default;
};
} // namespace ui
