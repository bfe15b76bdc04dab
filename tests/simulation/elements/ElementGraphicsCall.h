// Calls an element's graphics function as the renderer does, with the outputs preset
// to known values, on a copy of the particle.
#pragma once

#include "graphics/Renderer.h"
#include "simulation/Simulation.h"

struct GraphicsOutputs
{
    int mode = PMODE_FLAT, colourA = 255, r = 100, g = 100, b = 100, fireA = 0, fireR = 0, fireG = 0, fireB = 0;
    int result = -1;
};

// With (r, g, b) preset to 100 each; ren may be null where the function allows it.
inline GraphicsOutputs DrawParticle(Simulation &sim, Renderer *ren, const Particle &p)
{
    GraphicsOutputs o;
    Particle copy = p;
    o.result = sim.elements[p.type].Graphics(ren, &copy, 10, 10, &o.mode, &o.colourA, &o.r, &o.g, &o.b, &o.fireA,
                                             &o.fireR, &o.fireG, &o.fireB);
    return o;
}
