// How a decoration stroke changes a particle's dcolour; scripts see these names.
#pragma once

constexpr int DECO_DRAW = 0;     // becomes the tool colour
constexpr int DECO_CLEAR = 1;    // becomes 0
constexpr int DECO_ADD = 2;      // each colour channel raised
constexpr int DECO_SUBTRACT = 3; // each colour channel lowered
constexpr int DECO_MULTIPLY = 4; // each colour channel scaled up
constexpr int DECO_DIVIDE = 5;   // each colour channel scaled down
constexpr int DECO_SMUDGE = 6;   // averaged with the neighbours' decorations
