#pragma once

#include "simulation/Element.h"

class Element_FILT : public Element
{
public:
    Element_FILT();
};
