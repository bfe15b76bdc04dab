/*
 * Declares the hole element, which consists of its constructor's settings.
 */
#pragma once

#include "simulation/Element.h"

class Element_VOID : public Element
{
public:
    Element_VOID();
};
