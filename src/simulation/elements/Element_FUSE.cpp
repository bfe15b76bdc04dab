#include "simulation/elements/Element_FUSE.h"

#include "simulation/elements/ElementTypes.h"

Element_FUSE::Element_FUSE()
{
    Identifier = "DEFAULT_PT_FUSE";
    Name = "FUSE";
    MenuVisible = 1;
    Enabled = 1;
}
