// Whether the particle pass draws a particle, and at which pixel: a live type inside
// the area, not hidden under an energy particle (stick figures always show).
#pragma once

#include "common/FloatConversion.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

constexpr bool IsStickFigure(int type)
{
    return type == PT_STKM || type == PT_STKM2 || type == PT_FIGH;
}

inline bool ParticleShown(const Simulation &sim, const Particle &part, int &nx, int &ny)
{
    const int t = part.type;
    if (t <= 0 || t >= PT_NUM)
        return false;
    nx = PixelOf(part.x);
    ny = PixelOf(part.y);
    if (!InArea(nx, ny))
        return false;
    return !sim.photonsMapped || !sim.photons[ny][nx] || (sim.elements[t].Properties & TYPE_ENERGY) ||
           IsStickFigure(t);
}
