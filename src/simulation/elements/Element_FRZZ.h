#pragma once

#include "simulation/Element.h"

class Element_FRZZ : public Element
{
public:
    Element_FRZZ();
};
