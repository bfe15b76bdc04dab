#include "simulation/elements/Element_PQRT.h"

#include "simulation/elements/ElementTypes.h"

Element_PQRT::Element_PQRT()
{
    Identifier = "DEFAULT_PT_PQRT";
    Name = "PQRT";
    MenuVisible = 1;
    Enabled = 1;
}
