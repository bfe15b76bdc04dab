/*
 * Declares a constructor-only powder, described entirely by the constants it sets.
 */
#pragma once

#include "simulation/Element.h"

class Element_SAWD : public Element
{
public:
    Element_SAWD();
};
