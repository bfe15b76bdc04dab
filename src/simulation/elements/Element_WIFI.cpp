#include "simulation/elements/Element_WIFI.h"

#include "simulation/elements/ElementTypes.h"

Element_WIFI::Element_WIFI()
{
    Identifier = "DEFAULT_PT_WIFI";
    Name = "WIFI";
    MenuVisible = 1;
    Enabled = 1;
}
