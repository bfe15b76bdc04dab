#include "simulation/elements/Element_RIME.h"

#include "simulation/elements/ElementTypes.h"

Element_RIME::Element_RIME()
{
    Identifier = "DEFAULT_PT_RIME";
    Name = "RIME";
    MenuVisible = 1;
    Enabled = 1;
}
