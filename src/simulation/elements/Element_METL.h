/*
 * Declares the METL element, whose constructor supplies its settings.
 */
#pragma once

#include "simulation/Element.h"

class Element_METL : public Element
{
public:
    Element_METL();
};
