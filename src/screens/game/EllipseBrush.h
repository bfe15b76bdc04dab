// The elliptic brush: the cells inside the ellipse of the two radii.
#pragma once

#include "screens/game/Brush.h"

class EllipseBrush : public Brush
{
public:
    explicit EllipseBrush(ui::Point radius);

    // Cell (dx, dy) from the centre is set when dx²·ry² + dy²·rx² ≤ rx²·ry²; a zero
    // radius gives a full single row or column.
    void GenerateBitmap() override;
};
