/*
 * Runs a firework rocket through states kept in tmp: 0 waits for a flame, 1 rises, 2 or more
 * bursts. Launch sets tmp to 1 together with life and velocity; when life is spent, Update only
 * marks the rocket with 2, and its next call picks a palette colour and hands over to Burst, which
 * removes the particle. Update tests life but never lowers it, so the flight time rests on
 * PROP_LIFE_DEC. The palette is computed at compile time and then copied into the plain array that
 * the header exports.
 */
#include "simulation/elements/Element_FIRW.h"

#include <cmath>

#include "graphics/Renderer.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_FIRW::Element_FIRW()
{
    Identifier = "DEFAULT_PT_FIRW";
    Name = "FIRW";
    Colour = 0xFFA040;
    MenuVisible = 1;
    MenuSection = SC_EXPLOSIVE;
    Enabled = 1;

    Advection = 0.2f;
    AirDrag = 0.01f;
    AirLoss = 0.96f;
    Loss = 0.95f;
    Collision = -0.1f;
    Gravity = 0.1f;

    Falldown = 1;
    Weight = 55;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Fireworks! Colorful, set off by fire.";
    Properties = TYPE_PART | PROP_LIFE_DEC;

    // The qualifier is needed: the class's own static Update hides the inherited member of the
    // same name.
    Element::Update = &Element_FIRW::Update;
    Element::Graphics = &Element_FIRW::Graphics;
}

namespace
{
// The palette runs along the hue circle, 255 steps a sextant, from magenta (1275)
// down to red (0). These rows fix it; the rows between are interpolated.
struct HueMark
{
    int row, hue;
};
constexpr HueMark PaletteMarks[] = {{1, 1275},  {20, 1155}, {40, 1021}, {60, 896},  {80, 766}, {100, 638},
                                    {120, 510}, {140, 380}, {160, 253}, {180, 121}, {199, 0}};

constexpr int PaletteHue(int row)
{
    if (row <= 1)
        return PaletteMarks[0].hue; // rows 0 and 1 are equal
    // The search has no bound of its own. It ends because the last mark is row 199, the highest
    // row BuildPalette asks for; shorten the marks and constant evaluation fails to compile.
    int k = 1;
    while (PaletteMarks[k].row < row)
        k++;
    // Linear interpolation, rounded to nearest by adding half the span; this works because hue
    // falls from mark to mark, keeping offset positive. Row 30 lies between {20, 1155} and {40,
    // 1021}: offset is 134 * 10 = 1340, (1340 + 10) / 20 = 67, and the hue is 1088.
    const HueMark a = PaletteMarks[k - 1], b = PaletteMarks[k];
    const int span = b.row - a.row;
    const int offset = (a.hue - b.hue) * (row - a.row);
    return a.hue - (offset + span / 2) / span;
}

struct Palette
{
    unsigned char rows[200][3];
};

constexpr Palette BuildPalette()
{
    Palette palette{};
    for (int row = 0; row < 200; row++)
    {
        const int h = PaletteHue(row);
        // Hue 1088 gives sextant 4 and f 68, so the colour is (68, 0, 255). The default case
        // serves hue 1275 alone, sextant 5 with f 0, which is magenta.
        const int sextant = h / 255, f = h % 255;
        int r = 0, g = 0, b = 0;
        switch (sextant)
        {
        case 0: r = 255, g = f; break;
        case 1: g = 255, r = 255 - f; break;
        case 2: g = 255, b = f; break;
        case 3: b = 255, g = 255 - f; break;
        case 4: b = 255, r = f; break;
        default: r = 255, b = 255 - f; break;
        }
        palette.rows[row][0] = static_cast<unsigned char>(r);
        palette.rows[row][1] = static_cast<unsigned char>(g);
        palette.rows[row][2] = static_cast<unsigned char>(b);
    }
    return palette;
}

constexpr Palette FireworkPalette = BuildPalette();

bool LightsRocket(int t)
{
    return t == PT_FIRE || t == PT_THDR || t == PT_PLSM;
}

bool FlameBeside(int pmap[YRES][XRES], int x, int y)
{
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
            if ((rx || ry) && LightsRocket(TYP(pmap[y + ry][x + rx])))
                return true;
    return false;
}

// Kicks the rocket against the local gravity vector. Dividing by length makes the kick independent
// of field strength, and the one draw u sets both flight time and speed: u = 5 gives life 25 and a
// kick of 45 * 0.2 = 9.
void Launch(Simulation *sim, Particle &self, int x, int y)
{
    const float gravity = sim->elements[PT_FIRW].Gravity;
    float gx, gy;
    sim->GravityAt(x, y, gravity, 1.0f, &gx, &gy);
    if (gx * gx + gy * gy < 0.001f)
    {
        // No gravity here: a random direction instead.
        const float angle = float(RandomInt() % 6284) * 0.001f;
        gx += std::sin(angle) * 0.5f * gravity;
        gy += std::cos(angle) * 0.5f * gravity;
    }
    const float length = std::sqrt(gx * gx + gy * gy);
    if (!(length > 0.0f))
        return; // no direction at all (a Gravity of 0 and no field): it keeps waiting
    self.tmp = 1;
    const int u = RandomInt() % 10;
    self.life = 20 + u;
    const float k = float(u + 40) * 0.2f / length;
    self.vx -= k * gx;
    self.vy -= k * gy;
}
} // namespace

// A built-in array cannot be returned from a function, so the macros spell out its 200 rows from
// the constexpr palette. They are constants, so the table is filled before any dynamic
// initialisation runs.
const unsigned char FireworkColours[200][3] = {
#define ROW(n) {FireworkPalette.rows[n][0], FireworkPalette.rows[n][1], FireworkPalette.rows[n][2]}
#define ROWS10(n) ROW(n), ROW(n + 1), ROW(n + 2), ROW(n + 3), ROW(n + 4), ROW(n + 5), ROW(n + 6), ROW(n + 7), ROW(n + 8), ROW(n + 9)
    ROWS10(0),   ROWS10(10),  ROWS10(20),  ROWS10(30),  ROWS10(40),  ROWS10(50),  ROWS10(60),
    ROWS10(70),  ROWS10(80),  ROWS10(90),  ROWS10(100), ROWS10(110), ROWS10(120), ROWS10(130),
    ROWS10(140), ROWS10(150), ROWS10(160), ROWS10(170), ROWS10(180), ROWS10(190),
#undef ROWS10
#undef ROW
};

int Element_FIRW::Burst(Simulation *sim, int i, int x, int y, int colour)
{
    Particle &rocket = sim->parts[i];
    for (int k = 0; k < 40; k++)
    {
        // A negative index means no ember was made; the loop just goes on, so a crowded spot
        // yields fewer embers.
        const int e = sim->CreatePart(-3, x, y, PT_EMBR);
        if (e < 0)
            continue;
        // Separate statements fix the order of the two draws. Speed runs from 2.0 to 4.95, and
        // half the rocket's own velocity is added so that the burst drifts along its path.
        const int a = RandomInt(); // speed
        const int b = RandomInt(); // direction
        const float angle = float(b % 6284) * 0.001f;
        const float speed = float(a % 60 + 40) * 0.05f;
        Particle &ember = sim->parts[e];
        ember.vx = speed * std::cos(angle) + 0.5f * rocket.vx;
        ember.vy = speed * std::sin(angle) + 0.5f * rocket.vy;
        ember.ctype = colour;
        ember.tmp = 1;
        ember.life = 70 + RandomInt() % 40;
        ember.dcolour = rocket.dcolour;
        ember.temp = float(5750 + RandomInt() % 500);
    }
    sim->pressure[y / CELL][x / CELL] += 8.0f;
    // Removal comes last because every ember reads the rocket's velocity and dcolour.
    sim->KillPart(i);
    return 1;
}

int Element_FIRW::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (self.tmp == 1)
    {
        if (self.life < 1)
            self.tmp = 2;
        else
            self.flags &= ~FLAG_STAGNANT; // a rising rocket never counts as resting
        return 0;
    }
    if (self.tmp >= 2)
    {
        const unsigned char *c = FireworkColours[RandomInt() % 200];
        return Burst(sim, i, x, y, (c[0] << 16) | (c[1] << 8) | c[2]);
    }
    if (FlameBeside(pmap, x, y))
        Launch(sim, self, x, y);
    return 0;
}

int Element_FIRW::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    if (cpart->tmp > 0)
        *pixelMode |= PMODE_GLOW;
    return 0;
}
