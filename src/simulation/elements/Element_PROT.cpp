#include "simulation/elements/Element_PROT.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_NEUT.h"

Element_PROT::Element_PROT()
{
    Identifier = "DEFAULT_PT_PROT";
    Name = "PROT";
    Colour = 0x990000;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Collision = -0.99f;
    Diffusion = 0.0f;
    HotAir = 0.0f;

    Hardness = 0;
    Weight = -1;
    Temperature = 295.15f;
    HeatConduct = 61;

    Description = "Protons. Transfer heat to materials, and removes sparks.";
    Properties = TYPE_ENERGY;

    Element::Update = &Element_PROT::Update;
    Element::Graphics = &Element_PROT::Graphics;
}

namespace
{
// What a proton's gathered collision energy becomes.
int MatterOfEnergy(int energy)
{
    if (energy > 500000)
        return PT_SING;
    if (energy > 700)
        return PT_PLUT;
    if (energy > 420)
        return PT_URAN;
    if (energy > 310)
        return PT_POLO;
    if (energy > 250)
        return PT_PLSM;
    if (energy > 100)
        return PT_O2;
    if (energy > 50)
        return PT_CO2;
    return PT_NBLE;
}

// The temperature change a proton passing a WIFI makes, choosing its channel.
float WifiShift(float protonTemp)
{
    if (protonTemp < 173.15f)
        return -1000.0f;
    if (protonTemp < 273.15f)
        return -100.0f;
    if (protonTemp > 473.15f)
        return 1000.0f;
    if (protonTemp > 373.15f)
        return 100.0f;
    return 0.0f;
}

// What the proton's passage through a particle leaves it to do.
enum class Contact
{
    Passes,     // goes on without sharing heat
    SharesHeat, // shares its heat with the particle
    Gone,       // the proton was removed
};

// The proton acts on particle n of type rt that it passes through.
Contact ActsOn(Simulation *sim, int i, int x, int y, float p, int n, int rt)
{
    Particle &proton = sim->parts[i];
    Particle &target = sim->parts[n];
    const Element &record = sim->elements[rt];
    switch (rt)
    {
    case PT_SPRK:
        if (target.ctype > 0 && target.ctype < PT_NUM && sim->elements[target.ctype].Enabled)
        {
            // Takes the spark off the conductor.
            const int conductor = target.ctype;
            // A refused change (a second stick figure) removes the particle instead.
            if (!Becomes(sim, n, x, y, conductor))
                return Contact::Passes;
            target.life += 44;
            target.ctype = 0;
            return Contact::SharesHeat;
        }
        break;
    case PT_LCRY:
        if (target.life > 5 && RandomInt() % 10 == 0)
        {
            if (!Becomes(sim, i, x, y, PT_PHOT))
                return Contact::Gone;
            proton.life = int(std::clamp(2 * std::int64_t(proton.life), std::int64_t(INT_MIN), std::int64_t(INT_MAX)));
            proton.ctype = 0x3FFFFFFF;
        }
        return Contact::SharesHeat;
    case PT_DEUT:
        if (RandomInt() % 200 < std::int64_t(target.life / 100) - TruncateToInt(p) + 4)
        {
            Element_NEUT::FusionBurst(sim, n, x, y, PT_PROT, -6.0f);
            return Contact::Passes; // the DEUT is gone
        }
        return Contact::SharesHeat;
    case PT_WIFI:
        target.temp = Clamp(target.temp + WifiShift(proton.temp), MIN_TEMP, MAX_TEMP);
        return Contact::Passes;
    case PT_EXOT:
        target.ctype = PT_PROT;
        return Contact::SharesHeat;
    default:
        break;
    }
    if (proton.temp > 773.15f && (record.Flammable || record.Explosive || rt == PT_BANG))
    {
        const int made = sim->CreatePart(n, x, y, PT_FIRE, -1);
        if (made >= 0)
            sim->parts[made].temp += Clamp(5.0f * float(record.Flammable), MIN_TEMP, MAX_TEMP);
        sim->pressure[y / CELL][x / CELL] += 1.0f;
    }
    else if ((record.Properties & PROP_CONDUCTS) && target.life < 5)
        target.life += 40;
    return Contact::SharesHeat;
}

// Turns the proton's collision energy into a particle of matter beside it.
void BecomeMatter(Simulation *sim, int i, int x, int y)
{
    const int energy = sim->parts[i].tmp;
    // The y offset is drawn first.
    const int dy = RandomInt() % 3 - 1;
    const int dx = RandomInt() % 3 - 1;
    const int made = sim->CreatePart(-1, x + dx, y + dy, MatterOfEnergy(energy), -1);
    if (made >= 0)
        sim->parts[made].temp = Clamp(100.0f * float(energy), MIN_TEMP, MAX_TEMP);
    sim->KillPart(i);
}

// Two protons meeting nearly head-on and fast enough merge; the survivor gathers the
// energy of both. True when proton i merged into the one at its pixel.
bool MergesHeadOn(Simulation *sim, int i, int x, int y)
{
    const int q = sim->photons[y][x];
    if (TYP(q) != PT_PROT || ID(q) == i)
        return false;
    const Particle &proton = sim->parts[i];
    Particle &other = sim->parts[ID(q)];
    double d = std::atan2(-double(proton.vy), double(proton.vx)) - std::atan2(-double(other.vy), double(other.vx));
    if (d < 0.0)
        d += 6.28319;
    if (!(d > 3.12659 && d < 3.15659))
        return false;
    const double e = double(proton.vx) * proton.vx + double(proton.vy) * proton.vy + double(other.vx) * other.vx +
                     double(other.vy) * other.vy;
    if (!(e > 10.0))
        return false;
    // Saturated: repeated merges would overflow the int.
    other.tmp = int(std::min(std::int64_t(other.tmp) + TruncateToInt(e), std::int64_t(INT_MAX)));
    sim->KillPart(i);
    return true;
}
} // namespace

int Element_PROT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &proton = parts[i];
    float &cellPressure = sim->pressure[y / CELL][x / CELL];
    cellPressure -= 0.003f;
    const float p = cellPressure;
    const int r = pmap[y][x];
    if (!r)
    {
        // Life counts down only in empty space; 0 is unlimited.
        if (proton.life && !--proton.life)
        {
            sim->KillPart(i);
            return 1;
        }
    }
    else
    {
        const int n = ID(r);
        const Contact contact = ActsOn(sim, i, x, y, p, n, TYP(r));
        if (contact == Contact::Gone)
            return 1;
        if (contact == Contact::SharesHeat)
        {
            Particle &target = parts[n];
            target.temp = Clamp(target.temp + (proton.temp - target.temp) * 0.25f, MIN_TEMP, MAX_TEMP);
        }
    }
    if (proton.tmp)
    {
        BecomeMatter(sim, i, x, y);
        return 1;
    }
    return MergesHeadOn(sim, i, x, y) ? 1 : 0;
}

int Element_PROT::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *fireA = 7;
    *fireR = 250;
    *fireG = 170;
    *fireB = 170;
    *pixelMode |= FIRE_BLEND;
    return 1;
}
