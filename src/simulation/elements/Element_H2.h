#pragma once

#include "simulation/Element.h"

class Element_H2 : public Element
{
public:
    Element_H2();

    // Burns on flames, plasma and lava (feeding the flame's hydrogen bit); turns DESL
    // into water; fuses into NBLE when hot and compressed.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // Converts the gas at i into fire carrying its gas bit in tmp (1 hydrogen, 2 oxygen),
    // up to 99 degrees hotter.
    static void Burn(Simulation *sim, int i, int x, int y, int gasBit);
    // The fusion products of the gas chain, shared by H2, NBLE, CO2 and O2.
    // A particle of this type made at (x, y) with CreatePart(-3, ...) at temperature
    // temp; its index, or -1 when refused.
    static int FusionProduct(Simulation *sim, int x, int y, int type, float temp);
    // A plasma at a random pixel beside (x, y), where plasma may go or the fusing gas
    // (fusingType) sits; marked with tmp bit 2 so that it lights no H2 or O2.
    static void PlasmaBeside(Simulation *sim, int x, int y, float temp, int fusingType);
};
