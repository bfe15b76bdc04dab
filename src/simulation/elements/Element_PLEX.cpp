#include "simulation/elements/Element_PLEX.h"

#include "simulation/elements/ElementTypes.h"

Element_PLEX::Element_PLEX()
{
    Identifier = "DEFAULT_PT_PLEX";
    Name = "C-4";
    MenuVisible = 1;
    Enabled = 1;
}
