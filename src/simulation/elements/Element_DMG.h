/*
 * Declares the particle that bursts on contact and breaks its surroundings.
 */
#pragma once

#include "simulation/Element.h"

class Element_DMG : public Element
{
public:
    Element_DMG();
};
