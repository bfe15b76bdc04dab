/*
 * Collects heat and pressure as charge in tmp and goes off once it holds too much. While life is
 * zero Update charges the particle, and a charge above 1000 starts a countdown in life. During the
 * countdown Discharge leaks sparks and heat, and at life 1 the particle explodes or, if tmp2 was
 * set, goes back to rest. Unless the update ends early, ShareCharge then evens out the charge
 * among nearby pieces. Graphics shows the state of the same three fields.
 */
#include "simulation/elements/Element_VIBR.h"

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

Element_VIBR::Element_VIBR()
{
    Identifier = "DEFAULT_PT_VIBR";
    Name = "VIBR";
    Colour = 0x005000;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.0f;
    AirDrag = 0.0f;
    AirLoss = 0.85f;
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
    Temperature = 273.15f;
    HeatConduct = 251;

    Description = "Vibranium. Stores energy and releases it in violent explosions.";
    // Update sets life but does not count it down, so the countdown depends on PROP_LIFE_DEC.
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    LowPressure = -257.0f;
    LowPressureTransition = NT;
    HighPressure = 257.0f;
    HighPressureTransition = NT;
    LowTemperature = -1.0f;
    LowTemperatureTransition = NT;
    HighTemperature = 10000.0f;
    HighTemperatureTransition = NT;

    Element::Update = &Element_VIBR::Update;
    Element::Graphics = &Element_VIBR::Graphics;
}

namespace
{
bool IsVibranium(int type)
{
    return type == PT_VIBR || type == PT_BVBR;
}

// The last moments of the countdown: sparks a random adjacent conductor (under 300
// steps left) and dumps the charge into a random heat-conducting particle within 3
// pixels (under 500), both from one draw.
void Discharge(Simulation *sim, Particle &self, int x, int y)
{
    int r = RandomInt();
    if (self.life < 300)
    {
        const int nx = x - 1 + r % 3, ny = y - 1 + (r >> 2) % 3;
        r >>= 4;
        const int n = sim->pmap[ny][nx];
        // A conductor whose life is still running is passed over, and BREC is left out although it
        // may conduct.
        if (n && TYP(n) != PT_BREC && (sim->elements[TYP(n)].Properties & PROP_CONDUCTS) && !sim->parts[ID(n)].life)
        {
            sim->parts[ID(n)].life = 4;
            sim->parts[ID(n)].ctype = TYP(n);
            sim->ChangePartType(ID(n), nx, ny, PT_SPRK);
        }
    }
    if (self.life < 500)
    {
        const int nx = x - 3 + r % 7, ny = y - 3 + (r >> 3) % 7;
        const int n = sim->pmap[ny][nx];
        // HSWC takes the heat only while its life is 10.
        if (n && !IsVibranium(TYP(n)) && sim->elements[TYP(n)].HeatConduct &&
            (TYP(n) != PT_HSWC || sim->parts[ID(n)].life == 10))
        {
            // Gives back 3 K per unit, the rate at which Update takes heat in, so a charge of 1000
            // adds 3000 K. Clearing tmp afterwards keeps the same charge from being paid out
            // twice.
            sim->parts[ID(n)].temp += float(self.tmp) * 3.0f;
            self.tmp = 0;
        }
    }
}

// A negative n means that no particle was made, so Explode can pass on the result of CreatePart
// unchecked.
void SetTemperature(Simulation *sim, int n, float temperature)
{
    if (n >= 0)
        sim->parts[n].temp = temperature;
}

// The end of the countdown: electrons, a photon and broken electrode at 7000 K around
// the particle, which becomes EXOT at 9000 K under a burst of pressure.
void Explode(Simulation *sim, int i, int x, int y)
{
    const int q = RandomInt();
    // Each offset reads its own two bits of q, giving -1 to 2, so one draw places both ELEC and
    // PHOT.
    SetTemperature(sim, sim->CreatePart(-3, x - 1 + ((q >> 4) & 3), y - 1 + ((q >> 6) & 3), PT_ELEC), 7000.0f);
    SetTemperature(sim, sim->CreatePart(-3, x - 1 + ((q >> 8) & 3), y - 1 + ((q >> 10) & 3), PT_PHOT), 7000.0f);
    const int q2 = RandomInt();
    SetTemperature(sim, sim->CreatePart(-1, x - 2 + ((q >> 12) & 3), y - 1 + q2 % 3, PT_BREC), 7000.0f);
    // Passing i remakes this particle in place, so its fields are set through the same index
    // afterwards. The pressure burst below happens even if this fails.
    if (sim->CreatePart(i, x, y, PT_EXOT) >= 0)
    {
        sim->parts[i].temp = 9000.0f;
        sim->parts[i].tmp2 = (q2 >> 2) % 1000;
    }
    sim->pressure[y / CELL][x / CELL] += 50.0f;
}

// Gives half the difference to the first vibranium with less charge that one of nine
// random tries within 3 pixels finds; each draw serves two tries.
void ShareCharge(Simulation *sim, Particle &self, int x, int y)
{
    int q = 0;
    for (int attempt = 0; attempt < 9; attempt++)
    {
        int ox, oy;
        if (attempt % 2 == 0)
        {
            q = RandomInt();
            ox = q % 7 - 3;
            oy = (q >> 3) % 7 - 3;
        }
        else
        {
            ox = (q >> 6) % 7 - 3;
            oy = (q >> 9) % 7 - 3;
        }
        if (!ox && !oy)
            continue;
        const int n = sim->pmap[y + oy][x + ox];
        if (!n || !IsVibranium(TYP(n)))
            continue;
        Particle &other = sim->parts[ID(n)];
        if (other.tmp < self.tmp)
        {
            // Widened to 64 bits so the subtraction cannot overflow. Charges of 100 and 41 give a
            // half of 29 and end as 71 and 70, with the total unchanged. A difference of 1 moves
            // nothing but still ends the search.
            const int half = int((std::int64_t(self.tmp) - other.tmp) / 2);
            other.tmp += half;
            self.tmp -= half;
            return;
        }
    }
}
} // namespace

int Element_VIBR::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    float &pressure = sim->pressure[y / CELL][x / CELL];
    if (!self.life)
    {
        // Each step outside the band from 271.65 to 274.65 K trades 3 K for one unit of charge, so
        // 276.15 K becomes 273.15 K and tmp grows by one. The band is as wide as the trade, so a
        // step cannot overshoot to its other side.
        if (self.temp > 274.65f)
        {
            self.tmp++;
            self.temp -= 3.0f;
        }
        else if (self.temp < 271.65f)
        {
            self.tmp--;
            self.temp += 3.0f;
        }
        // pressure refers to the air map itself, so charging uses up the pressure shared by every
        // particle in that cell.
        if (pressure > 2.5f)
        {
            self.tmp += 7;
            pressure -= 1.0f;
        }
        else if (pressure < -2.5f)
        {
            self.tmp -= 2;
            pressure += 1.0f;
        }
        if (self.tmp > 1000)
            self.life = 750;
    }
    else
    {
        Discharge(sim, self, x, y);
        if (self.life == 1)
        {
            // A set tmp2 means the countdown was calmed, so the particle drops its charge instead
            // of exploding. life is still 1 for the rest of this step.
            if (!self.tmp2)
            {
                Explode(sim, i, x, y);
                return 1;
            }
            self.tmp2 = 0;
            self.temp = 273.15f;
            self.tmp = 0;
        }
    }
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r || (!rx && !ry))
                continue;
            const int rt = TYP(r);
            Particle &other = parts[ID(r)];
            if (!self.life)
            {
                // Only a resting particle can be turned by EXOT, with a chance of 1 in 25 per
                // neighbour and step.
                if (rt == PT_EXOT && RandomInt() % 25 == 0)
                {
                    sim->ChangePartType(i, x, y, PT_EXOT);
                    return 1;
                }
            }
            else if (IsVibranium(rt))
            {
                // A piece counting down feeds its resting neighbours, which carries the reaction
                // through a mass: 23 additions of 45 make 1035, enough to start a countdown.
                if (!other.life)
                    other.tmp += 45;
                else if (self.tmp2 && self.life > 75 && (RandomInt() & 1))
                {
                    // The calming mark passes between pieces that are both counting down, with an
                    // even chance, and only while this one has more than 75 steps left.
                    other.tmp2 = 1;
                    self.tmp = 0;
                }
            }
            else if (rt == PT_CFLM)
            {
                // Touching CFLM during the countdown is what first sets the calming mark.
                self.tmp2 = 1;
                self.tmp = 0;
            }
            if (self.type != PT_BVBR && rt == PT_ANAR)
            {
                // After a successful change the loop goes on, and the type test above keeps a
                // second ANAR from converting it again. A failed change ends the update.
                const bool broken = Becomes(sim, i, x, y, PT_BVBR);
                pressure -= 1.0f;
                if (!broken)
                    return 1;
            }
        }
    ShareCharge(sim, self, x, y);
    // Cold and low pressure subtract without a check, so the floor is applied once here, after
    // sharing.
    if (self.tmp < 0)
        self.tmp = 0;
    return 0;
}

int Element_VIBR::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    const int charge = cpart->tmp / 10;
    if (charge > 99 || cpart->life)
    {
        // Pulses faster and faster as the countdown runs out.
        const float v = std::exp(float(750 - cpart->life) * 0.005882353f);
        // v grows from 1 at life 750 to about 82 at life 1, so each step turns the sine further
        // than the one before. g stays within 0 to 200.
        const int g = TruncateToInt(std::fabs(std::sin(v)) * 200.0f);
        *colourR = g;
        // Blue marks a calmed countdown, green one that will explode.
        if (cpart->tmp2)
        {
            *colourG = g;
            *colourB = 255;
        }
        else
        {
            *colourG = 255;
            *colourB = g;
        }
        *fireA = 90;
        *fireR = *colourR;
        *fireG = *colourG;
        *fireB = *colourB;
        *pixelMode = FIRE_BLEND;
    }
    else
    {
        // charge is at most 99 here, so glow ends at 198 and only the green limit of 175 takes
        // effect, from charge 88 on.
        const float glow = float(charge * 2);
        *colourR += int(Clamp(glow, 0.0f, 255.0f));
        *colourG += int(Clamp(glow, 0.0f, 175.0f));
        *colourB += int(Clamp(glow, 0.0f, 255.0f));
        *fireA = int(Clamp(float(charge) * 0.6f, 0.0f, 60.0f));
        *fireR = *colourR / 2;
        *fireG = *colourG / 2;
        *fireB = *colourB / 2;
        *pixelMode |= FIRE_BLEND;
    }
    return 0;
}
