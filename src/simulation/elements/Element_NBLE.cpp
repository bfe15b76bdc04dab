/*
 * Sets up a conductive noble gas and its fusion. Update waits for both high temperature and high
 * pressure, then has one chance in five per frame to turn the particle into CO2 and emit a
 * neutron, a photon, sometimes an electron, and plasma. The added heat and pressure help
 * neighbouring gas reach the same conditions.
 */
#include "simulation/elements/Element_NBLE.h"

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_H2.h"

Element_NBLE::Element_NBLE()
{
    Identifier = "DEFAULT_PT_NBLE";
    Name = "NBLE";
    Colour = 0xEB4917;
    MenuVisible = 1;
    MenuSection = SC_GAS;
    Enabled = 1;

    Advection = 1.0f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.3f;
    Collision = -0.1f;
    Diffusion = 0.75f;
    HotAir = 0.001f;

    Hardness = 1;
    PhotonReflectWavelengths = 0x3FFF8000;
    Weight = 1;
    Temperature = 297.15f;
    HeatConduct = 106;

    Description = "Noble Gas. Diffuses and conductive. Ionizes into plasma when introduced to electricity.";
    Properties = TYPE_GAS | PROP_CONDUCTS | PROP_LIFE_DEC;

    Element::Update = &Element_NBLE::Update;
}

int Element_NBLE::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    float &pressure = sim->pressure[y / CELL][x / CELL];
    if (!(parts[i].temp > 5273.15f && pressure > 100.0f))
        return 0;
    // Marked on every qualifying frame, even when the draw below prevents fusion.
    parts[i].tmp |= 1;
    if (RandomInt() % 5)
        return 0;
    // Saved before the particle is recreated as CO2, because the products and the final
    // temperature build on the old value.
    const float t = parts[i].temp;
    sim->CreatePart(i, x, y, PT_CO2);
    Element_H2::FusionProduct(sim, x, y, PT_NEUT, t);
    if (RandomInt() % 25 == 0)
        Element_H2::FusionProduct(sim, x, y, PT_ELEC, t);
    const int photon = Element_H2::FusionProduct(sim, x, y, PT_PHOT, t);
    // A negative index means no photon was made and must not be used.
    if (photon >= 0)
    {
        parts[photon].ctype = 0xF800000;
        parts[photon].tmp = 1;
    }
    Element_H2::PlasmaBeside(sim, x, y, t, PT_NBLE);
    // Set after the conversion so that it sticks: 1750 to 2249 above the old temperature.
    parts[i].temp = t + 1750.0f + float(RandomInt() % 500);
    pressure += 50.0f;
    return 0;
}
