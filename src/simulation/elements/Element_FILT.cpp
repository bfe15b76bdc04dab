#include "simulation/elements/Element_FILT.h"

#include "simulation/elements/ElementTypes.h"

Element_FILT::Element_FILT()
{
    Identifier = "DEFAULT_PT_FILT";
    Name = "FILT";
    MenuVisible = 1;
    Enabled = 1;
}

int Element_FILT::WavelengthMask(const Particle &filter, int wavelength)
{
    // Light passes unchanged until the filter modes are in place.
    return wavelength;
}
