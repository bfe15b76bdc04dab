#pragma once

#include "simulation/Element.h"

class Element_WTRV : public Element
{
public:
    Element_WTRV();
};
