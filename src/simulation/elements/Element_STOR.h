/*
 * Declares the solid element that stores one particle at a time.
 */
#pragma once

#include "simulation/Element.h"

class Element_STOR : public Element
{
public:
    Element_STOR();
};
