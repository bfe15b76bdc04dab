#pragma once

#include "simulation/Element.h"

class Element_FILT : public Element
{
public:
    Element_FILT();

    // The wavelength that light of wavelength w carries on after passing this filter
    // particle, by the filter's mode (its tmp).
    static int WavelengthMask(const Particle &filter, int wavelength);
};
