#include "simulation/elements/Element_FILT.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_FILT::Element_FILT()
{
    Identifier = "DEFAULT_PT_FILT";
    Name = "FILT";
    Colour = 0x000056;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Filter for photons, changes the color.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_NOAMBHEAT;
}

int Element_FILT::WavelengthMask(const Particle &filter, int wavelength)
{
    // Light passes unchanged until the filter modes are in place.
    return wavelength;
}
