/*
 * Sets up a wireless link for sparks, with channels chosen by temperature. Update reads slot 0 of
 * its channel to spark resting conductors beside it, and writes slot 1 when it touches a spark.
 * Because it does not read slot 1, a signal raised here does not depend on which wifi particle is
 * updated first.
 */
#include "simulation/elements/Element_WIFI.h"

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

Element_WIFI::Element_WIFI()
{
    Identifier = "DEFAULT_PT_WIFI";
    Name = "WIFI";
    Colour = 0x40A060;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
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
    Hardness = 2;
    PhotonReflectWavelengths = 0x3FFFFFFF;
    Weight = 100;
    Temperature = 295.15f;
    // No heat conduction, so neighbours do not shift the temperature and with it the channel.
    HeatConduct = 0;

    Description = "Wireless transmitter, transfers spark to any other wifi on the same temperature channel.";
    Properties = TYPE_SOLID;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    // Pressure above 15 breaks the wifi into PT_BRMT.
    HighPressure = 15.0f;
    HighPressureTransition = PT_BRMT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_WIFI::Update;
    Element::Graphics = &Element_WIFI::Graphics;
}

namespace
{
// Channels are 100 K wide from 73.15 K; computed in single precision.
int ChannelOf(float temperature)
{
    // At 295.15 K this is 2.22 + 1 = 3.22, so channel 3.
    return TruncateToInt((temperature - 73.15f) * 0.01f + 1.0f);
}
} // namespace

int Element_WIFI::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    // The clamp keeps the index within 0 to 100 whatever the temperature.
    const int channel = std::clamp(ChannelOf(parts[i].temp), 0, 100);
    parts[i].tmp = channel;
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || (!rx && !ry))
                continue;
            const int rt = TYP(r);
            Particle &other = parts[ID(r)];
            // A conductor with life left is skipped until that has run down to 0.
            if (sim->wireless[channel][0] && (rt == PT_PSCN || rt == PT_NSCN || rt == PT_INWR) && !other.life)
            {
                // The spark remembers in ctype which conductor it came from; rt still holds the
                // old type after the change.
                other.ctype = rt;
                if (Becomes(sim, ID(r), x + rx, y + ry, PT_SPRK))
                    other.life = 4;
            }
            // A spark made just above does not transmit.
            if (rt == PT_SPRK && other.ctype != PT_NSCN && other.life > 2)
            {
                sim->wireless[channel][1] = 1;
                sim->wirelessActive = 2;
            }
        }
    return 0;
}

int Element_WIFI::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    // 0.0628 is about a hundredth of a full turn, so the colours repeat after some 100 channels.
    // Channel 3 gives a red of 151, and each component stays within 1 to 255.
    const float angle = float(ChannelOf(cpart->temp)) * 0.0628f;
    *colourR = int(std::sin(angle) * 127.0f + 128.0f);
    *colourG = int(std::sin(angle + 2.0f) * 127.0f + 128.0f);
    *colourB = int(std::sin(angle + 4.0f) * 127.0f + 128.0f);
    *pixelMode |= EFFECT_DBGLINES;
    return 0;
}
