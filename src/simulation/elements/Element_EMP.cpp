/*
 * Applies an electromagnetic pulse to the whole simulation in one pass. ApplyPulse builds a Pulse
 * from the number of EMPs fired, then walks the particles and picks the active ones with IsActive.
 * Those that IsElectronic accepts are heated and may break; after that AffectNearby treats the
 * pixels around every active part within reach. The EMP element itself only supplies properties
 * and a colour that follows its life.
 */
#include "simulation/elements/Element_EMP.h"

#include <algorithm>

#include "common/FloatConversion.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Probability.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_EMP::Element_EMP()
{
    Identifier = "DEFAULT_PT_EMP";
    Name = "EMP";
    Colour = 0x66AAFF;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 3;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 121;

    Description = "Electromagnetic pulse. Breaks activated electronics.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    Element::Graphics = &Element_EMP::Graphics;
}

int Element_EMP::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                          int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                          int *fireB)
{
    // At life 100 red and green are 150 and blue is 100, so the colour moves from yellow to blue
    // as life runs down.
    if (cpart->life)
    {
        // Beyond +-1000 every channel is past 0..255 already; the limit keeps the
        // arithmetic of any saved life inside an int.
        const int life = std::clamp(cpart->life, -1000, 1000);
        *colourR = *colourG = int(float(life) * 1.5f);
        *colourB = 200 - life;
    }
    return 0;
}

namespace
{
// The chances and heat tables of one pulse, from the number of EMPs fired.
struct Pulse
{
    // Everything that depends on n is worked out here once, so the loops over particles only draw
    // random numbers. Several EMPs thus cost one pass instead of one each.
    explicit Pulse(int n)
        : breakChance(ChanceOfAny(n, 1.0f / 48)), heat1(unsigned(n), 0.01f, 4),
          metlToBmtl(ChanceOfAny(n, 1.0f / 300)), bmtlToBrmt(ChanceOfAny(n, 1.0f / 160)),
          heat2(unsigned(n), 1.0f / 280, 4), metlOnToBrmt(ChanceOfAny(n / 2, 1.0f / 160)),
          wifiChannel(ChanceOfAny(n, 1.0f / 8)), wifiToBrec(ChanceOfAny(n, 1.0f / 16)),
          swchToBrec(ChanceOfAny(n, 0.01f)), heat3(unsigned(n), 0.01f, 5),
          arayToBrec(ChanceOfAny(n, 1.0f / 60)), dlayScramble(ChanceOfAny(n, 1.0f / 70))
    {
    }

    float breakChance;
    BinomialDistribution heat1;
    float metlToBmtl;
    float bmtlToBrmt;
    BinomialDistribution heat2;
    // Built from n / 2 in whole numbers, so one EMP counts as 0 here and five count as 2.
    float metlOnToBrmt;
    float wifiChannel;
    float wifiToBrec;
    float swchToBrec;
    BinomialDistribution heat3;
    float arayToBrec;
    float dlayScramble;
};

bool Chance(float chance)
{
    // The comparison is strict, so a chance of 0 fails even when the draw is 0.
    return RandomFraction() < chance;
}

void Heat(Particle &p, float step, const BinomialDistribution &table)
{
    // The table yields how many steps to add: a sample of 2 with a step of 3000 adds 6000 degrees
    // before the limits apply.
    p.temp = std::clamp(p.temp + step * float(table.Sample(RandomFraction())), MIN_TEMP, MAX_TEMP);
}

void AddHeat(Particle &p, float amount)
{
    p.temp = std::clamp(p.temp + amount, MIN_TEMP, MAX_TEMP);
}

// Whether the particle is an active part of electronics, and its conductor.
bool IsActive(const Particle &p, int &conductor)
{
    // Set before the type is tested, so the caller's variable has a value whatever the result.
    conductor = p.ctype;
    switch (p.type)
    {
    case PT_SPRK:
        return true;
    case PT_SWCH:
        // A switch at life 0 or 10 does not count as active.
        return p.life != 0 && p.life != 10;
    case PT_WIRE:
        return p.ctype > 0;
    default:
        return false;
    }
}

bool IsElectronic(int type, int conductor)
{
    switch (conductor)
    {
    case PT_PSCN:
    case PT_NSCN:
    case PT_PTCT:
    case PT_NTCT:
    case PT_INST:
    case PT_SWCH:
        return true;
    default:
        // Wires and switches qualify by their own type. A spark on another conductor, such as
        // METL, does not: it stays unharmed as a source but still affects DLAY, ARAY and SWCH near
        // it.
        return type == PT_WIRE || type == PT_SWCH;
    }
}

// What the pulse does to the particle n at (x, y) near an active part.
void AffectNearby(Simulation *sim, const Pulse &pulse, bool electronic, int n, int x, int y)
{
    Particle &p = sim->parts[n];
    // Kept from before any change, so both switches judge the particle by what it was when the
    // pulse reached it.
    const int type = p.type;
    if (electronic)
    {
        switch (type)
        {
        case PT_BMTL:
            Heat(p, 3000.0f, pulse.heat2);
            if (Chance(pulse.bmtlToBrmt))
            {
                if (Becomes(sim, n, x, y, PT_BRMT))
                    AddHeat(p, 1000.0f);
            }
            break;
        case PT_WIFI:
            // The new temperature is drawn from 0 to 9998 and then limited; a later break into
            // BREC is rolled independently.
            if (Chance(pulse.wifiChannel))
                p.temp = std::clamp(float(RandomInt() % 9999), MIN_TEMP, MAX_TEMP);
            if (Chance(pulse.wifiToBrec))
            {
                sim->CreatePart(n, x, y, PT_BREC);
                // Added after the replacement, so the heat lands on the new particle in slot n.
                AddHeat(p, 1000.0f);
            }
            break;
        case PT_METL:
            Heat(p, 3000.0f, pulse.heat2);
            if (Chance(pulse.metlToBmtl))
            {
                // Each step is tried only if the one before held: METL becomes BMTL, a second roll
                // is made, and BMTL becomes BRMT. The extra heat comes only at the end of the
                // chain.
                if (Becomes(sim, n, x, y, PT_BMTL) && Chance(pulse.metlOnToBrmt) &&
                    Becomes(sim, n, x, y, PT_BRMT))
                    AddHeat(p, 1000.0f);
            }
            break;
        default:
            break;
        }
    }
    switch (type)
    {
    case PT_DLAY:
        // The delay's temperature becomes a random value from 273.15 to 528.15 K.
        if (Chance(pulse.dlayScramble))
            p.temp = std::clamp(273.15f + float(RandomInt() % 256), MIN_TEMP, MAX_TEMP);
        break;
    case PT_ARAY:
        if (Chance(pulse.arayToBrec))
        {
            sim->CreatePart(n, x, y, PT_BREC);
            AddHeat(p, 1000.0f);
        }
        break;
    case PT_SWCH:
        // If the change to BREC fails, the particle must not be heated. If the roll misses, the
        // switch stays and is heated all the same.
        if (Chance(pulse.swchToBrec) && !Becomes(sim, n, x, y, PT_BREC))
            break;
        Heat(p, 2000.0f, pulse.heat3);
        break;
    default:
        break;
    }
}
} // namespace

int Element_EMP::ApplyPulse(Simulation *sim, int n)
{
    const Pulse pulse(n);
    for (int i = 0; i <= sim->highestLiveIndex; i++)
    {
        Particle &p = sim->parts[i];
        int conductor;
        if (!IsActive(p, conductor))
            continue;
        // The area starts from the truncated position; the map entry is at the rounded one.
        const int x = TruncateToInt(p.x);
        const int y = TruncateToInt(p.y);
        // Decided before the particle may break, so its surroundings still feel an electronic
        // source in this pass.
        const bool electronic = IsElectronic(p.type, conductor);
        if (electronic)
        {
            Heat(p, 3000.0f, pulse.heat1);
            // Two rolls in five give BREC, the rest NTCT.
            if (Chance(pulse.breakChance))
                sim->ChangePartType(i, PixelOf(p.x), PixelOf(p.y), RandomInt() % 5 < 2 ? PT_BREC : PT_NTCT);
        }
        // A position far off the area (a script may set one) reaches no pixel of it.
        if (x < -CELL || x > XRES + CELL || y < -CELL || y > YRES + CELL)
            continue;
        // Covers six columns and five rows: from (10, 10), columns 8 to 13 and rows 8 to 12. The
        // source's own pixel is included, and a particle near several active parts is treated once
        // for each.
        for (int nx = x - 2; nx <= x + 3; nx++)
            for (int ny = y - 2; ny <= y + 2; ny++)
            {
                if (!InArea(nx, ny) || !sim->pmap[ny][nx])
                    continue;
                AffectNearby(sim, pulse, electronic, ID(sim->pmap[ny][nx]), nx, ny);
            }
    }
    return 0;
}
