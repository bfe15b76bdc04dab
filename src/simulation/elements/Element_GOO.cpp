/*
 * Makes a solid that stays put until pressure starts a countdown in life, after which the air
 * drags it along until it vanishes. Update handles both states and tells them apart by life being
 * zero.
 */
#include "simulation/elements/Element_GOO.h"

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_GOO::Element_GOO()
{
    Identifier = "DEFAULT_PT_GOO";
    Name = "GOO";
    Colour = 0x804000;
    MenuVisible = 1;
    MenuSection = SC_SOLIDS;
    Enabled = 1;

    AirLoss = 0.97f;
    Loss = 0.5f;

    Hardness = 12;
    PhotonReflectWavelengths = 0x3FFAAA00;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 75;

    Description = "Deforms and disappears under pressure.";
    Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;

    Element::Update = &Element_GOO::Update;
}

int Element_GOO::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                        Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    const int cx = x / CELL, cy = y / CELL;
    // Once life is set the pressure is no longer consulted, so a later drop does not stop the
    // countdown.
    if (!self.life)
    {
        // A spell of pressure starts its end; PROP_LIFE_KILL_DEC counts it down.
        if (sim->pressure[cy][cx] <= 1.0f)
            return 0;
        // Gives 300 to 379, so neighbouring particles do not all vanish together.
        self.life = 300 + RandomInt() % 80;
    }
    // Adds to the velocity on each update: air moving at 2 contributes 0.2 each time.
    self.vx += 0.1f * sim->velocityX[cy][cx];
    self.vy += 0.1f * sim->velocityY[cy][cx];
    return 0;
}
