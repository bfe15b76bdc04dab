/*
 * Declares a conducting solid that adds only a constructor to Element.
 */
#pragma once

#include "simulation/Element.h"

class Element_TESC : public Element
{
public:
    Element_TESC();
};
