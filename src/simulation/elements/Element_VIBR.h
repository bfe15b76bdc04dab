#pragma once

#include "simulation/Element.h"

class Element_VIBR : public Element
{
public:
    Element_VIBR();
};
