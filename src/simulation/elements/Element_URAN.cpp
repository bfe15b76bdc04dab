/*
 * A radioactive powder that heats itself while the pressure of its air cell is above zero. Update
 * multiplies the temperature once per step, so the heat compounds until it reaches 9999 or the
 * pressure is gone. Legacy mode turns this off.
 */
#include "simulation/elements/Element_URAN.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_URAN::Element_URAN()
{
    Identifier = "DEFAULT_PT_URAN";
    Name = "URAN";
    Colour = 0x707020;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Collision = 0.0f;
    Gravity = 0.4f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 1;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;
    PhotonReflectWavelengths = 0x3FC000;
    Weight = 90;
    Temperature = 325.15f;
    HeatConduct = 251;

    Description = "Uranium. Heavy particles. Generates heat under pressure.";
    Properties = TYPE_PART | PROP_RADIOACTIVE;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_URAN::Update;
}

int Element_URAN::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    const float pressure = sim->pressure[y / CELL][x / CELL];
    // The negated comparison also returns for a pressure that is not a number, which would
    // otherwise spread into the temperature.
    if (sim->legacyEnable || !(pressure > 0.0f))
        return 0;
    Particle &self = parts[i];
    // At pressure 100 the factor is 1.05, so 325.15 K becomes about 341.4 K in one step. Zero
    // would stay zero under any factor, so it gets a small starting value instead.
    if (self.temp)
        self.temp = Clamp(self.temp * (1.0f + pressure * 0.0005f), 0.0f, 9999.0f);
    else
        self.temp = 0.01f;
    return 0;
}
