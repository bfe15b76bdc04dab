#pragma once

#include "simulation/Element.h"

class Element_ACEL : public Element
{
public:
    Element_ACEL();
};
