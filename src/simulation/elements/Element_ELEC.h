/*
 * Declares the electron element, set up by its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_ELEC : public Element
{
public:
    Element_ELEC();
};
