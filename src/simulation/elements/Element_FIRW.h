#pragma once

#include "simulation/Element.h"

class Element_FIRW : public Element
{
public:
    Element_FIRW();
};
