#include "simulation/elements/Element_H2.h"

#include "simulation/elements/ElementTypes.h"

Element_H2::Element_H2()
{
    Identifier = "DEFAULT_PT_H2";
    Name = "HYGN";
    MenuVisible = 1;
    Enabled = 1;
}
