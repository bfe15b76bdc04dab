/*
 * Declares a conductor element whose constructor fills in the settings of Element.
 */
#pragma once

#include "simulation/Element.h"

class Element_PSCN : public Element
{
public:
    Element_PSCN();
};
