#pragma once

#include "simulation/Element.h"

class Element_SOAP : public Element
{
public:
    Element_SOAP();
};
