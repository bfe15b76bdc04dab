/*
 * Declares the gravity bomb as an Element configured by its constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_GBMB : public Element
{
public:
    Element_GBMB();
};
