#include "simulation/elements/Element_YEST.h"

#include "simulation/elements/ElementTypes.h"

Element_YEST::Element_YEST()
{
    Identifier = "DEFAULT_PT_YEST";
    Name = "YEST";
    MenuVisible = 1;
    Enabled = 1;
}
