/*
 * Defines a conductive powder that heats itself while it has life left and sits under pressure.
 * Each update first tests whether it is hot and compressed enough to become PT_EXOT, then adds
 * heat in proportion to the pressure. That rising heat is what eventually lets the first test
 * pass.
 */
#include "simulation/elements/Element_BREC.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_BREC::Element_BREC()
{
    Identifier = "DEFAULT_PT_BREC";
    Name = "BREL";
    Colour = 0x707060;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.04f;
    AirLoss = 0.94f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.18f;

    Falldown = 1;
    Meltable = 2;
    Hardness = 2;
    Weight = 90;
    Temperature = 295.15f;
    HeatConduct = 211;

    Description = "Broken electronics. Formed from EMP blasts, and when constantly sparked while under "
                  "pressure, turns to EXOT.";
    Properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;

    Element::Update = &Element_BREC::Update;
}

int Element_BREC::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (!self.life)
        return 0;
    const float pressure = sim->pressure[y / CELL][x / CELL];
    // Written as a negated comparison so that a NaN pressure also stops here instead of spreading
    // into the temperature.
    if (!(pressure > 10.0f))
        return 0;
    // Tested on the temperature from before this step's heating; once both limits are passed, the
    // chance is 1 in 200 per update.
    if (self.temp > 9000.0f && pressure > 30.0f && RandomInt() % 200 == 0)
    {
        // On failure the particle is no longer there, so nothing below may touch it.
        if (!Becomes(sim, i, x, y, PT_EXOT))
            return 1;
        // Set after the change, and control then runs on into the heating: at pressure 40 the new
        // PT_EXOT also gains 5 degrees.
        self.life = 1000;
    }
    // Unclamped: sparked electronics under pressure keep heating.
    self.temp += pressure * 0.125f;
    return 0;
}
