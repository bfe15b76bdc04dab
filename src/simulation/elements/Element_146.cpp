#include "simulation/elements/Element_146.h"

#include "simulation/elements/ElementTypes.h"

Element_146::Element_146()
{
    Identifier = "DEFAULT_PT_146";
    Name = "BRAN";
    MenuVisible = 1;
    Enabled = 0;
}
