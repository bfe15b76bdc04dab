/*
 * Declares an element class that adds nothing but its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_PLEX : public Element
{
public:
    Element_PLEX();
};
