#pragma once

#include <atomic>

#include "simulation/Element.h"

class Element_PPIP : public Element
{
public:
    Element_PPIP();
};

// Raised when some PPIP's spark-command bits (31..29 of tmp) changed, by the trigger
// flood and by loading a save; the next frame start moves those bits down to 28..26
// in every PPIP and lowers the flag. Process-wide.
extern std::atomic<bool> ppipChanged;
