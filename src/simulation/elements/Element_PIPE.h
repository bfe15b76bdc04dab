#pragma once

#include "simulation/Element.h"

class Element_PIPE : public Element
{
public:
    Element_PIPE();

    // Keeps the source particle in the pipe's storage fields: its type in the low byte
    // of tmp, temp, life in tmp2, tmp in pavg0 and ctype in pavg1. The caller removes
    // the source.
    static void StoreParticle(const Particle &source, Particle &pipe);

    // Writes the particle kept in source (a pipe or a STOR) into destination and empties
    // the source's type byte. Positions are not written.
    static void ReleaseStored(Simulation *sim, Particle &source, Particle &destination);

    // Moves the kept particle from one pipe to the next, unchanged.
    static void PassStored(Particle &source, Particle &destination);
};
