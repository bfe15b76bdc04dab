// Script graphics functions for element types, as the renderer calls them.
#pragma once

#include "simulation/SimulationConfig.h"

class Renderer;
struct Particle;

// The Lua registry reference of a type's script graphics function, 0 for none.
// Installing or removing one must reset that type's entry of the renderer's graphics
// cache; every entry is 0 until a script installs a function.
extern int ElementGraphicsHooks[PT_NUM];

// Runs the type's script graphics function with (index, colour red, green, blue) and
// takes up to ten results in order: cache flag, pixel mode, colour alpha, red, green,
// blue, fire alpha, red, green, blue; a missing result leaves its value unchanged.
// Returns the cache flag; a failing script logs its error and returns 0, values unchanged.
// Called from any thread but the interpreter's it runs nothing and returns 0, values
// unchanged; the renderer that may call it is the game's alone (Renderer::scriptGraphics).
int RunElementGraphicsScript(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                             int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                             int *fireB, int index);
