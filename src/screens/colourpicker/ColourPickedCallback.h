// What the colour picker hands its owner when the user is done; the owner subclasses it
// and the picker owns it.
#pragma once

#include "common/Colour.h"

class ColourPickedCallback
{
public:
    virtual ~ColourPickedCallback() = default;
    // The chosen red, green, blue and alpha.
    virtual void ColourPicked(ui::Colour colour) {}
};
