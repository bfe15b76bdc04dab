/*
 * Defines a solid that remembers one element and keeps creating it in the cells around it. While
 * ctype names nothing usable, each update runs the capture scan; once it does, each update tries
 * to create a copy instead and scans no more. Extra detail, such as a LIFE rule or what a lava was
 * made of, is kept in tmp. The helpers are static and public so that other cloning elements can
 * share them.
 */
#include "simulation/elements/Element_CLNE.h"

#include "simulation/Simulation.h"
#include "simulation/Random.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_CLNE::Element_CLNE()
{
    Identifier = "DEFAULT_PT_CLNE";
    Name = "CLNE";
    Colour = 0xFFD010;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Clone. Duplicates any particles it touches.";
    Properties = TYPE_SOLID | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
    Element::Update = &Element_CLNE::Update;

}

bool Element_CLNE::NamesEnabledElement(const Simulation *sim, int type)
{
    // The range tests must come first, since they guard the array index.
    return type > 0 && type < PT_NUM && sim->elements[type].Enabled;
}

void Element_CLNE::Capture(Simulation *sim, int i, int x, int y, bool converter)
{
    Particle &self = sim->parts[i];
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int nx = x + rx;
            const int ny = y + ry;
            if (!InArea(nx, ny))
                continue;
            // A particle in the photon map takes precedence over whatever else occupies the same
            // cell.
            int r = sim->photons[ny][nx];
            if (!r)
                r = sim->pmap[ny][nx];
            if (!r)
                continue;
            const int t = TYP(r);
            // Other clones and the stick figures are never captured, so clones cannot start
            // copying each other.
            if (t == PT_CLNE || t == PT_BCLN || t == PT_PCLN || t == PT_PBCN || t == PT_STKM || t == PT_STKM2 ||
                (converter && t == PT_CONV))
                continue;
            // There is no early exit, so each later match overwrites the one before it.
            self.ctype = t;
            const int captured = sim->parts[ID(r)].ctype;
            // The converter packs the rule into ctype, so rule 3 is stored as PT_LIFE + 768; a
            // clone keeps the plain type there and puts the detail in tmp.
            if (converter)
            {
                // The rule index rides above the type; wrapping keeps a stray value defined.
                if (t == PT_LIFE)
                    self.ctype = int(unsigned(PT_LIFE) + 256u * unsigned(captured));
            }
            else if (t == PT_LAVA || t == PT_LIFE)
                self.tmp = captured;
        }
}

int Element_CLNE::CloneUpdate(Simulation *sim, int i, int x, int y)
{
    Particle &self = sim->parts[i];
    const int type = self.ctype;
    // A disabled type, or a LIFE rule outside 0 to NGOL - 1, falls through to a fresh capture
    // instead of being created.
    if (NamesEnabledElement(sim, type) && !(type == PT_LIFE && (self.tmp < 0 || self.tmp >= NGOL)))
    {
        // Lightning is held back to about one update in 30.
        if (type == PT_LIGH && RandomInt() % 30 != 0)
            return 0;
        // Each offset is -1, 0 or 1, so the clone's own cell can be picked too.
        const int ry = RandomInt() % 3 - 1;
        const int rx = RandomInt() % 3 - 1;
        if (type == PT_LIFE)
        {
            sim->CreatePart(-1, x + rx, y + ry, PT_LIFE, self.tmp);
            return 0;
        }
        const int made = sim->CreatePart(-1, x + rx, y + ry, type);
        // The lava is told what it was melted from only if that element really turns into PT_LAVA
        // when heated; a negative index means nothing was created.
        if (made >= 0 && type == PT_LAVA && self.tmp > 0 && self.tmp < PT_NUM &&
            sim->elements[self.tmp].HighTemperatureTransition == PT_LAVA)
            sim->parts[made].ctype = self.tmp;
        return 0;
    }
    Capture(sim, i, x, y, false);
    return 0;
}

int Element_CLNE::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    return CloneUpdate(sim, i, x, y);
}
