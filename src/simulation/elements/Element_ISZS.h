/*
 * Declares the solid form; its update function belongs to ISOZ.
 */
#pragma once

#include "simulation/Element.h"

class Element_ISZS : public Element
{
public:
    Element_ISZS();
};
