/*
 * Declares the element whose constructor supplies its constants and update function.
 */
#pragma once

#include "simulation/Element.h"

class Element_RIME : public Element
{
public:
    Element_RIME();
};
