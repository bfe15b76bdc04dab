#include "simulation/elements/Element_EMP.h"

#include "simulation/elements/ElementTypes.h"

Element_EMP::Element_EMP()
{
    Identifier = "DEFAULT_PT_EMP";
    Name = "EMP";
    MenuVisible = 1;
    Enabled = 1;
}
