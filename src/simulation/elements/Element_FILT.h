#pragma once

#include "simulation/Element.h"

class Element_FILT : public Element
{
public:
    Element_FILT();

    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // The wavelength that light of this wavelength carries on with after passing the
    // filter particle, by the filter's mode (its tmp; a mode outside 0..11 acts as 0).
    static int WavelengthMask(const Particle &filter, int wavelength);

    // The filter's own mask: its ctype when any of the low 30 bits is set, else a
    // window of five bands chosen by its temperature.
    static int OwnWavelengths(const Particle &filter);

    // The name a filter mode is shown by ("set colour" .. "variable blue shift"), and
    // " (unknown mode)" for a tmp outside 0..11, which is appended as it stands.
    static const char *ModeName(int mode);
};
