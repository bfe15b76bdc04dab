#include "simulation/elements/Element_TRON.h"

#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

constinit const std::array<int, Element_TRON::ColourCount> Element_TRON::colourTable = {
    // clang-format off
    0xFF0000, 0xFF4400, 0xFF8800, 0xFFCC00, 0xEDFF00, 0xA9FF00, 0x65FF00, 0x21FF00,
    0x00FF22, 0x00FF66, 0x00FFAA, 0x00FFEE, 0x00CBFF, 0x0087FF, 0x0043FF, 0x0000FF,
    0x4400FF, 0x8800FF, 0xCC00FF, 0xFF00ED, 0xFF00A9, 0xFF0065, 0xFF0021, 0xFF0021,
    0xFF0021, 0xFF0021, 0xFF0021, 0xFF0021, 0xFF0021, 0xFF0021, 0xFF0021, 0xFF0021,
    // clang-format on
};

Element_TRON::Element_TRON()
{
    Identifier = "DEFAULT_PT_TRON";
    Name = "TRON";
    Colour = 0xA9FF00;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.9f;
    Loss = 0.0f;
    Collision = 0.0f;
    Gravity = 0.0f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Falldown = 0;
    Flammable = 0;
    Explosive = 0;
    Meltable = 0;
    Hardness = 0;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 0.0f;
    HeatConduct = 40;

    Description = "Smart particles, Travels in straight lines and avoids obstacles. Grows with time.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;
}
