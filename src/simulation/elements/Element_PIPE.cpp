#include "simulation/elements/Element_PIPE.h"

#include "simulation/elements/ElementTypes.h"

Element_PIPE::Element_PIPE()
{
    Identifier = "DEFAULT_PT_PIPE";
    Name = "PIPE";
    MenuVisible = 1;
    Enabled = 1;
}
