/*
 * Sets up snow and its two reactions: a chill while its ctype is PT_FRZW, and dissolving on
 * contact with SALT or SLTW. Dissolving turns both partners into SLTW in place, so neither
 * particle is removed.
 */
#include "simulation/elements/Element_SNOW.h"

#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_SNOW::Element_SNOW()
{
    Identifier = "DEFAULT_PT_SNOW";
    Name = "SNOW";
    Colour = 0xC0E0FF;
    MenuVisible = 1;
    MenuSection = SC_POWDERS;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Loss = 0.9f;
    Collision = -0.1f;
    Gravity = 0.05f;
    Diffusion = 0.01f;
    HotAir = -0.00005f;

    Falldown = 1;
    Hardness = 20;
    PhotonReflectWavelengths = 0x3FFFFFF;
    Temperature = 265.15f;
    HeatConduct = 46;

    Description = "Light particles. Created when ICE breaks under pressure.";
    Properties = TYPE_PART | PROP_NEUTPASS;

    HighTemperature = 252.05f;
    HighTemperatureTransition = ST;

    Element::Update = &Element_SNOW::Update;
}

int Element_SNOW::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // One degree is lost per update, and the clamp stops the fall at MIN_TEMP.
    if (self.ctype == PT_FRZW)
        self.temp = Clamp(self.temp - 1.0f, MIN_TEMP, MAX_TEMP);
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            const int t = TYP(r);
            // A nonzero remainder skips the neighbour, leaving about one chance in 333. The roll
            // stands last, so random numbers are drawn only for salty neighbours.
            if ((t != PT_SALT && t != PT_SLTW) || (!rx && !ry) || RandomInt() % 333)
                continue;
            sim->ChangePartType(i, x, y, PT_SLTW);
            sim->ChangePartType(ID(r), x + rx, y + ry, PT_SLTW);
        }
    return 0;
}
