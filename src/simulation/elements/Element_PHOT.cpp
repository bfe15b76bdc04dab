/*
 * Runs the photon, whose ctype is a mask of 30 wavelength bits instead of an element type. An
 * update removes a photon with no bits left, may light its surroundings when hot, and then lets
 * the materials in the 3 x 3 block act on it. Quartz and broken glass act only from the photon's
 * own pixel, isotopes and filters from the whole block. Drawing turns the same mask into a colour.
 */
#include "simulation/elements/Element_PHOT.h"

#include <bit>
#include <cmath>

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_FIRE.h"

Element_PHOT::Element_PHOT()
{
    Identifier = "DEFAULT_PT_PHOT";
    Name = "PHOT";
    Colour = 0xFFFFFF;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Collision = -0.99f;

    Hardness = 0;
    Weight = -1;
    Temperature = 1195.15f;
    HeatConduct = 251;

    Description = "Photons. Refracts through glass, scattered by quartz, and color-changed by different "
                  "elements. Ignites flammable materials.";
    Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;

    Element::Update = &Element_PHOT::Update;
    Element::Graphics = &Element_PHOT::Graphics;
}

namespace
{
constexpr float DEGREE = 0.01745328f;

// A random direction, drawn as whole degrees.
float RandomAngle()
{
    return float(RandomInt() % 360) * DEGREE;
}

// Knocks a photon out of the isotope at index n, pixel (nx, ny).
void KnockOut(Simulation *sim, int i, int x, int y, int rt, int n, int nx, int ny)
{
    Particle &photon = sim->parts[i];
    photon.vx *= 0.9f;
    photon.vy *= 0.9f;
    // The new photon takes the isotope's own slot n, so the isotope is used up.
    const int made = sim->CreatePart(n, nx, ny, PT_PHOT, -1);
    const float angle = RandomAngle();
    const int spread = rt == PT_ISOZ ? 128 : 228;
    // The factor is about 1/127: ISOZ draws 128 to 255 for speeds of about 1.01 to 2.01, and ISZS
    // up to 355 for about 2.80.
    const float speed = float(128 + RandomInt() % spread) * 0.007874016f;
    if (made >= 0)
    {
        sim->parts[made].vx = speed * std::cos(angle);
        sim->parts[made].vy = speed * std::sin(angle);
    }
    // The pressure drops in the cell of the striking photon, even when no new photon could be
    // made.
    sim->pressure[y / CELL][x / CELL] -= 15.0f;
}

// Quartz sends light off in a random direction at speed 3; white light leaves as a
// random band of five adjacent wavelengths.
void Scatter(Particle &photon)
{
    const float angle = RandomAngle();
    photon.vx = 3.0f * std::cos(angle);
    photon.vy = 3.0f * std::sin(angle);
    // The shift of 0 to 25 keeps the five bits inside the 30: the largest fills bits 25 to 29.
    // Light that is already coloured keeps its mask.
    if (photon.ctype == 0x3FFFFFFF)
        photon.ctype = 0x1F << (RandomInt() % 26);
    if (photon.life)
        photon.life++;
}

// Broken glass turns the direction by up to 0.05 radians either way.
void Bend(Particle &photon)
{
    const float a = float(RandomInt() % 101 - 50) * 0.001f;
    // Both old components are saved first, because each new one needs both. The turn keeps the
    // speed: at 0.05 radians, (3, 0) becomes about (2.996, -0.150).
    const float vx = photon.vx;
    const float vy = photon.vy;
    photon.vx = vx * std::cos(a) + vy * std::sin(a);
    photon.vy = vy * std::cos(a) - vx * std::sin(a);
}
} // namespace

int Element_PHOT::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &photon = parts[i];
    // Only the low 30 bits count as light. After the kill the slot must not be touched, hence the
    // immediate return.
    if (!(photon.ctype & 0x3FFFFFFF))
    {
        sim->KillPart(i);
        return 1;
    }
    // Photons spawn at 1195.15 K, well above this limit, so a fresh one can already ignite things.
    if (photon.temp > 506.0f && RandomInt() % 10 == 0)
        Element_FIRE::BurnUpdate(sim, i, x, y, emptyNeighbourCount, unlikeNeighbourCount, parts, pmap);
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int r = pmap[y + ry][x + rx];
            if (!r)
                continue;
            const int rt = TYP(r);
            const bool centre = !rx && !ry;
            switch (rt)
            {
            case PT_ISOZ:
            case PT_ISZS:
                // The chance is drawn for each isotope pixel, so a block full of isotope gives
                // about 2.2 percent a frame.
                if (RandomInt() % 400 == 0)
                    KnockOut(sim, i, x, y, rt, ID(r), x + rx, y + ry);
                break;
            case PT_QRTZ:
            case PT_PQRT:
                if (centre)
                    Scatter(photon);
                break;
            case PT_BGLA:
                if (centre)
                    Bend(photon);
                break;
            case PT_FILT:
                // Each such filter pixel in the block adds its own push of -0.5 to 0.499 per axis,
                // so several add up.
                if (parts[ID(r)].tmp == 9)
                {
                    photon.vx += float(RandomInt() % 1000 - 500) * 0.001f;
                    photon.vy += float(RandomInt() % 1000 - 500) * 0.001f;
                }
                break;
            default:
                break;
            }
        }
    return 0;
}

int Element_PHOT::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // The colour must be worked out first, as the glow below copies it.
    MaskColour(cpart->ctype, colourR, colourG, colourB);
    *fireR = *colourR;
    *fireG = *colourG;
    *fireB = *colourB;
    *fireA = 100;
    *pixelMode = (*pixelMode & ~PMODE_FLAT) | PMODE_ADD | NO_DECO | FIRE_ADD;
    if (cpart->flags & FLAG_PHOTDECO)
        *pixelMode &= ~NO_DECO;
    return 0;
}

void Element_PHOT::MaskColour(int mask, int *red, int *green, int *blue)
{
    const unsigned bits = unsigned(mask);
    // The three windows are 12 bits wide and overlap by 3, so wavelengths on a border feed two
    // colours.
    const int r = std::popcount((bits >> 18) & 0xFFFu);
    const int g = std::popcount((bits >> 9) & 0xFFFu);
    const int b = std::popcount(bits & 0xFFFu);
    // Dividing by the bit count evens out brightness, and the 1 keeps an empty mask from dividing
    // by zero. White has 12 bits in each window: 624 / 37 is 16, giving 192 for each colour.
    const int scale = 624 / (r + g + b + 1);
    *red = r * scale;
    *green = g * scale;
    *blue = b * scale;
}
