/*
 * Pushes or pulls loose particles within 10 pixels by changing their velocity. Update turns its
 * temperature into a signed force, then tries eleven random spots in the surrounding square.
 */
#include "simulation/elements/Element_RPEL.h"

#include "simulation/Simulation.h"
#include "common/Numeric.h"
#include "simulation/Random.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_RPEL::Element_RPEL()
{
    Identifier = "DEFAULT_PT_RPEL";
    Name = "RPEL";
    Colour = 0x99CC00;
    MenuVisible = 1;
    MenuSection = SC_FORCE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 293.15f;
    HeatConduct = 0;

    Description = "Repels or attracts particles based on its temperature.";
    Properties = TYPE_SOLID | PROP_DRAWONCTYPE;
    Element::Update = &Element_RPEL::Update;

}

int Element_RPEL::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    const Particle &self = parts[i];
    // Zero at 273.15 K, positive (repelling) above it and negative (attracting) below: the
    // starting 293.15 K gives 2.
    const float force = (self.temp - 273.15f) * 0.1f;
    for (int attempt = 0; attempt < 11; attempt++)
    {
        const int rx = RandomInt() % 21 - 10;
        const int ry = RandomInt() % 21 - 10;
        if (!InArea(x + rx, y + ry) || (!rx && !ry))
            continue;
        int r = pmap[y + ry][x + rx];
        // The particle map takes precedence; the photon map is looked at only where it is empty.
        if (!r)
            r = sim->photons[y + ry][x + rx];
        if (!r || (sim->elements[TYP(r)].Properties & TYPE_SOLID))
            continue;
        // A ctype of 0 lets every non-solid type through.
        if (self.ctype && self.ctype != TYP(r))
            continue;
        // Takes the sign of the offset, not its length, so the push does not weaken with distance.
        parts[ID(r)].vx += force * float(FloatSign(float(rx)));
        parts[ID(r)].vy += force * float(FloatSign(float(ry)));
    }
    return 0;
}
