// A busy indicator: 24 grey spokes, darkest at the rotation angle, turning by a
// quarter radian every fourth tick whatever the frame rate.
#pragma once

#include "ui/Component.h"

namespace ui
{
class Spinner : public Component
{
public:
    float rotation = 0; // radians
    int tickCount = 0;  // ticks since the last turn

    Spinner(Point position, Point size);
    ~Spinner() override;

    void Tick(float dt) override;
    void Draw(const Point &screenPos) override;
};
} // namespace ui
