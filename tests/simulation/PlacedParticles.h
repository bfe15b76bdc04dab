// Test helpers that set up particles and element records by hand, so that move
// and optics tests depend only on the fields they name.
#pragma once

#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

// Puts a particle of this type at pixel (x, y) in the next free slot, entered in the
// photon map for an energy type and in the particle map otherwise. Returns its index.
inline int PlaceParticle(Simulation &sim, int type, int x, int y)
{
    const int i = sim.freeListHead;
    sim.freeListHead = sim.parts[i].life;
    if (i > sim.highestLiveIndex)
        sim.highestLiveIndex = i;
    Particle &p = sim.parts[i];
    p = Particle{};
    p.type = type;
    p.x = float(x);
    p.y = float(y);
    p.temp = sim.elements[type].Temperature;
    if (sim.elements[type].Properties & TYPE_ENERGY)
        sim.MapPhoton(x, y, PMAP(i, type));
    else
        sim.pmap[y][x] = PMAP(i, type);
    return i;
}

// Gives element type t the fields the move rules read.
inline void DefineElement(Simulation &sim, int type, int properties, int weight, int falldown = 0)
{
    Element &e = sim.elements[type];
    e.Enabled = 1;
    e.Properties = properties;
    e.Weight = weight;
    e.Falldown = falldown;
}

// Records for the types the move and optics tests use: movable kinds, weights and
// neutron properties as plain as the rules need them.
inline void DefineMoveTestElements(Simulation &sim)
{
    DefineElement(sim, PT_NONE, 0, 100);
    DefineElement(sim, PT_DUST, TYPE_PART, 85, 1);
    DefineElement(sim, PT_SAND, TYPE_PART, 90, 1);
    DefineElement(sim, PT_WATR, TYPE_LIQUID, 30, 2);
    DefineElement(sim, PT_OIL, TYPE_LIQUID, 20, 2);
    DefineElement(sim, PT_GEL, TYPE_LIQUID, 35, 2);
    DefineElement(sim, PT_GAS, TYPE_GAS, 1);
    DefineElement(sim, PT_SAWD, TYPE_PART, 18, 1);
    DefineElement(sim, PT_DEST, TYPE_PART, 101, 1);
    DefineElement(sim, PT_ANAR, TYPE_PART, 85, 1);
    DefineElement(sim, PT_DEUT, TYPE_LIQUID, 31, 2);
    DefineElement(sim, PT_PLUT, TYPE_PART | PROP_NEUTPENETRATE, 90, 1);
    DefineElement(sim, PT_COAL, TYPE_SOLID | PROP_NEUTABSORB, 100);
    DefineElement(sim, PT_GLAS, TYPE_SOLID | PROP_NEUTPASS, 100);
    for (int type : {PT_PHOT, PT_NEUT, PT_ELEC, PT_PROT, PT_GRVT})
        DefineElement(sim, type, TYPE_ENERGY, -1);
    for (int type : {PT_METL,  PT_WOOD, PT_DMND, PT_INSL, PT_BHOL, PT_NBHL, PT_WHOL, PT_VOID,  PT_PVOD,
                     PT_INVIS, PT_CNCT, PT_EMBR, PT_VIBR, PT_BVBR, PT_PRTI, PT_PRTO, PT_LCRY,  PT_GPMP,
                     PT_SWCH,  PT_TRON, PT_C5,   PT_FILT, PT_BMTL, PT_HSWC, PT_GLOW, PT_PSCN,  PT_NSCN,
                     PT_SPRK,  PT_CRMC, PT_PIPE, PT_BGLA, PT_CLNE, PT_H2,   PT_BIZR, PT_SPAWN, PT_SPAWN2})
        DefineElement(sim, type, TYPE_SOLID, 100);
    for (int type : {PT_STKM, PT_STKM2, PT_FIGH})
        DefineElement(sim, type, 0, 50);
    sim.InitMoveTable();
}
