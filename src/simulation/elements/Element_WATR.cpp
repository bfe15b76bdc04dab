/*
 * Sets up water and its reactions with the eight cells around it. Update rolls a separate chance
 * for each reacting neighbour, so more contact means a faster reaction. Becomes and QuenchFire
 * report whether the water still exists; once it is gone, Update must return 1 and leave index i
 * alone. Fire that water itself made is marked through ctype, so that other water does not put it
 * out.
 */
#include "simulation/elements/Element_WATR.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_WATR::Element_WATR()
{
    Identifier = "DEFAULT_PT_WATR";
    Name = "WATR";
    Colour = 0x2030D0;
    MenuVisible = 1;
    MenuSection = SC_LIQUID;
    Enabled = 1;

    Advection = 0.6f;
    AirDrag = 0.01f;
    AirLoss = 0.98f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.1f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 2;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 20;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 30;
    Temperature = 293.15f;
    HeatConduct = 29;

    Description = "Water. Conducts electricity, freezes, and extinguishes fires.";
    Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_LIFE_DEC;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    // Freezes below 273.15 K and boils above 373 K.
    LowTemperature = 273.15f;
    LowTemperatureTransition = PT_ICEI;
    HighTemperature = 373.0f;
    HighTemperatureTransition = PT_WTRV;

    Element::Update = &Element_WATR::Update;
}

bool Element_WATR::QuenchFire(Simulation *sim, int i, int fire)
{
    // The fire goes out whatever the roll says; the chance decides only about the water.
    sim->KillPart(fire);
    if (RandomInt() % 30 != 0)
        return false;
    sim->KillPart(i);
    return true;
}

int Element_WATR::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // Every rule tests the neighbour's type first, so a body of water draws nothing.
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || TYP(r) == PT_WATR || (!rx && !ry))
                continue;
            switch (TYP(r))
            {
            case PT_SALT:
                // One chance in 50 for the water, then one in three for the salt, so a salt grain
                // dissolves about once in 150 contacts.
                if (RandomInt() % 50 == 0)
                {
                    // The salt may dissolve too, even when the water is gone.
                    const bool salted = Becomes(sim, i, x, y, PT_SLTW);
                    if (RandomInt() % 3 == 0)
                        sim->ChangePartType(ID(r), x + rx, y + ry, PT_SLTW);
                    // Checked only after the salt had its turn, since returning earlier would skip
                    // it whenever the water vanished.
                    if (!salted)
                        return 1;
                }
                break;
            case PT_RBDM:
            case PT_LRBD:
                // Without legacy mode the water must be warmer than 285.15 K, about 12 °C; colder
                // water does not react.
                if ((sim->legacyEnable || parts[i].temp > 285.15f) && RandomInt() % 100 == 0)
                {
                    if (!Becomes(sim, i, x, y, PT_FIRE))
                        return 1;
                    parts[i].life = 4;
                    // Marks the flame as coming from water; the PT_FIRE case below spares fire
                    // with this ctype.
                    parts[i].ctype = PT_WATR;
                }
                break;
            case PT_FIRE:
                // The ctype test must come first, because QuenchFire already puts the fire out
                // when called.
                if (parts[ID(r)].ctype != PT_WATR && QuenchFire(sim, i, ID(r)))
                    return 1;
                break;
            case PT_SLTW:
                // Becomes has side effects, so it stands behind the roll and runs about once in
                // 2000 contacts.
                if (RandomInt() % 2000 == 0 && !Becomes(sim, i, x, y, PT_SLTW))
                    return 1;
                break;
            default:
                break;
            }
        }
    return 0;
}
