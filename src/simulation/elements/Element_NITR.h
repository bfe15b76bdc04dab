/*
 * Declares the nitroglycerin element, which adds only a constructor.
 */
#pragma once

#include "simulation/Element.h"

class Element_NITR : public Element
{
public:
    Element_NITR();
};
