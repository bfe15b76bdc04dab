#pragma once

#include "simulation/Element.h"

class Element_NTCT : public Element
{
public:
    Element_NTCT();
};
