/*
 * Declares the white hole element, built on the common Element base.
 */
#pragma once

#include "simulation/Element.h"

class Element_NWHL : public Element
{
public:
    Element_NWHL();
};
