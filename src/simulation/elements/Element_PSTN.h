#pragma once

#include "simulation/Element.h"

class Element_PSTN : public Element
{
public:
    Element_PSTN();
};
