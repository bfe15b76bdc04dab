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
};
