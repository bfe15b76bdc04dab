/*
 * Clones like CLNE but breaks under pressure. Once the air exceeds 4, life starts a countdown, and
 * the life properties remove the particle when it ends. The cloning itself is left to
 * Element_CLNE::CloneUpdate.
 */
#include "simulation/elements/Element_BCLN.h"

#include "simulation/Simulation.h"
#include "simulation/Random.h"
#include "simulation/elements/Element_CLNE.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_BCLN::Element_BCLN()
{
    Identifier = "DEFAULT_PT_BCLN";
    Name = "BCLN";
    Colour = 0xFFD040;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.97f;
    Loss = 0.5f;

    Hardness = 12;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Breakable Clone.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
    Element::Update = &Element_BCLN::Update;

}

int Element_BCLN::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    const int cx = x / CELL;
    const int cy = y / CELL;
    // The countdown is 80 to 119 updates. Requiring life 0 keeps lasting pressure from restarting
    // it.
    if (!self.life && sim->pressure[cy][cx] > 4.0f)
        self.life = RandomInt() % 40 + 80;
    if (self.life)
    {
        // A breaking piece picks up a tenth of the local air velocity on each update.
        self.vx += 0.1f * sim->velocityX[cy][cx];
        self.vy += 0.1f * sim->velocityY[cy][cx];
    }
    return Element_CLNE::CloneUpdate(sim, i, x, y);
}
