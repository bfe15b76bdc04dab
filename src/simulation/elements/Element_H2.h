#pragma once

#include "simulation/Element.h"

class Element_H2 : public Element
{
public:
    Element_H2();
};
