#include "simulation/elements/Element_RFRG.h"

#include <bit>
#include <cmath>

#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_RFRG::Element_RFRG()
{
    Identifier = "DEFAULT_PT_RFRG";
    Name = "RFRG";
    Colour = 0x72D2D4;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 1.2f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 1.3f;
    HotAir = 0.0001f;

    Hardness = 20;
    Weight = 1;
    Temperature = 295.15f;
    HeatConduct = 3;

    Description = "Refrigerant. Heats up and liquefies under pressure.";
    Properties = TYPE_GAS | PROP_DEADLY;

    HighPressure = 2.0f;
    HighPressureTransition = PT_RFGL;

    Element::Update = &Element_RFRG::Update;
}

int Element_RFRG::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    const float q = sim->pressure[y / CELL][x / CELL];
    float previous = std::bit_cast<float>(self.tmp);
    // tmp may hold any bits from a save or a script; a pressure the cell cannot have
    // (not finite, or at or below -257) would make the temperature infinite or NaN.
    if (!std::isfinite(previous) || !(previous > -257.0f))
        previous = q;
    self.temp = Clamp((q + 257.0f) / (previous + 257.0f) * self.temp, MIN_TEMP, MAX_TEMP);
    self.tmp = std::bit_cast<int>(q);
    return 0;
}
