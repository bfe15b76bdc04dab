#include "simulation/elements/Element_HSWC.h"

#include "simulation/elements/ElementTypes.h"

Element_HSWC::Element_HSWC()
{
    Identifier = "DEFAULT_PT_HSWC";
    Name = "HSWC";
    MenuVisible = 1;
    Enabled = 1;
}
