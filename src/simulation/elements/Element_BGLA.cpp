#include "simulation/elements/Element_BGLA.h"

#include "simulation/elements/ElementTypes.h"

Element_BGLA::Element_BGLA()
{
    Identifier = "DEFAULT_PT_BGLA";
    Name = "BGLA";
    MenuVisible = 1;
    Enabled = 1;
}
