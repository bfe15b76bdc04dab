#pragma once

#include <array>

#include "simulation/Element.h"

class Element_TRON : public Element
{
public:
    Element_TRON();

    static constexpr int ColourCount = 32;

    // Trail colours, 0xRRGGBB, picked by bits 11-15 of a particle's tmp: entry k is the fully
    // saturated, full-value hue of 16k degrees, and entries 23 to 31 repeat entry 22 because
    // hues from 360 degrees on convert to nothing. Fixed at compile time, since element tables
    // are built on several threads while renderers read this one.
    static const std::array<int, ColourCount> colourTable;
};
