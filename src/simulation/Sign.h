// A text label placed on the simulation area.
#pragma once

#include <string>

struct Sign
{
    int x = 0;
    int y = 0;
    int justification = 0;  // 0 left, 1 centred, 2 right, 3 centred without pointer line
    std::string text;
};
