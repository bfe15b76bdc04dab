#include "simulation/elements/Element_ICEI.h"

#include "simulation/elements/ElementTypes.h"

Element_ICEI::Element_ICEI()
{
    Identifier = "DEFAULT_PT_ICEI";
    Name = "ICE";
    MenuVisible = 1;
    Enabled = 1;
}
