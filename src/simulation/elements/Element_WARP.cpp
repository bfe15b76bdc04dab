#include "simulation/elements/Element_WARP.h"

#include "simulation/elements/ElementTypes.h"

Element_WARP::Element_WARP()
{
    Identifier = "DEFAULT_PT_WARP";
    Name = "WARP";
    MenuVisible = 1;
    Enabled = 1;
}
