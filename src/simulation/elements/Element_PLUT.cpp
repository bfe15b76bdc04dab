#include "simulation/elements/Element_PLUT.h"

#include "simulation/elements/ElementTypes.h"

Element_PLUT::Element_PLUT()
{
    Identifier = "DEFAULT_PT_PLUT";
    Name = "PLUT";
    MenuVisible = 1;
    Enabled = 1;
}
