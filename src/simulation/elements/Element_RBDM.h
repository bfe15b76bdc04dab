/*
 * Declares a constructor-only element, described entirely by the constants it sets.
 */
#pragma once

#include "simulation/Element.h"

class Element_RBDM : public Element
{
public:
    Element_RBDM();
};
