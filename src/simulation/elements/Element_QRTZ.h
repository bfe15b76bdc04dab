#pragma once

#include "simulation/Element.h"

class Element_QRTZ : public Element
{
public:
    Element_QRTZ();
};
