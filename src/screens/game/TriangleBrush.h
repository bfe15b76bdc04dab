// The triangular brush: an isosceles triangle with its apex at the top centre cell and
// its base along the whole bottom row.
#pragma once

#include "screens/game/Brush.h"

class TriangleBrush : public Brush
{
public:
    explicit TriangleBrush(ui::Point radius);

    void GenerateBitmap() override;
};
