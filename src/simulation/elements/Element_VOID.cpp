#include "simulation/elements/Element_VOID.h"

#include "simulation/elements/ElementTypes.h"

Element_VOID::Element_VOID()
{
    Identifier = "DEFAULT_PT_VOID";
    Name = "VOID";
    MenuVisible = 1;
    Enabled = 1;
}
