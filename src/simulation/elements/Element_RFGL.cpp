#include "simulation/elements/Element_RFGL.h"

#include "simulation/elements/ElementTypes.h"

Element_RFGL::Element_RFGL()
{
    Identifier = "DEFAULT_PT_RFGL";
    Name = "RFGL";
    MenuVisible = 1;
    Enabled = 1;
}
