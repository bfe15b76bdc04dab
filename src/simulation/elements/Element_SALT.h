/*
 * Declares a constructor-only powder, described entirely by the constants it sets.
 */
#pragma once

#include "simulation/Element.h"

class Element_SALT : public Element
{
public:
    Element_SALT();
};
