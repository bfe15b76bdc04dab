/*
 * Runs the powered clone and supplies the learning and cloning that PBCN shares. An update settles
 * the power state in life, learns a type into ctype if there is no usable one, and clones only at
 * life 10. A learned type is kept, since Learn is not called again while ctype is usable. For LIFE
 * and LAVA, tmp carries the second half of what was learned.
 */
#include "simulation/elements/Element_PCLN.h"

#include <algorithm>
#include <climits>

#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_PCLN::Element_PCLN()
{
    Identifier = "DEFAULT_PT_PCLN";
    Name = "PCLN";
    Colour = 0x3B3B0A;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Powered clone. When activated, duplicates any particles it touches.";
    Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;

    Element::Update = &Element_PCLN::Update;
    Element::Graphics = &Element_PCLN::Graphics;
}

int Element_PCLN::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    FollowPower(parts, pmap, i, x, y);
    if (NeedsLearning(sim, self))
        Learn(sim, i, x, y);
    // Learn may have met only empty pixels or refused types, so ctype is checked before use.
    if (!CanClone(sim, self))
        return 0;
    if (self.life == 10)
        Clone(sim, i, x, y);
    return 0;
}

// Red and green rise together, by 100 each at life 10, which gives yellow.
int Element_PCLN::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // Lives from saves may be any int; below -255 every colour ends at 0 all the same.
    const int l = std::clamp(cpart->life, -255, 10);
    *colourR += 10 * l;
    *colourG += 10 * l;
    return 0;
}

namespace
{
bool NeverLearned(int type)
{
    // The clones are refused for a practical reason too: Learn also visits the centre pixel, where
    // the clone would find itself.
    switch (type)
    {
    case PT_CLNE:
    case PT_SPRK:
    case PT_PSCN:
    case PT_NSCN:
    case PT_STKM:
    case PT_PCLN:
    case PT_BCLN:
    case PT_STKM2:
    case PT_PBCN:
        return true;
    default:
        return false;
    }
}
} // namespace

bool Element_PCLN::CanClone(const Simulation *sim, const Particle &clone)
{
    // The range tests must come before the lookup, since ctype indexes the elements table and may
    // hold any number.
    return clone.ctype > 0 && clone.ctype < PT_NUM && sim->elements[clone.ctype].Enabled;
}

void Element_PCLN::FollowPower(Particle *parts, int pmap[YRES][XRES], int i, int x, int y)
{
    // The countdown runs before the scan, so a 9 set below is seen as 9 by neighbours updated
    // later and drops to 8 only in the next frame.
    Particle &self = parts[i];
    const int own = self.type;
    // A saved negative life counts on down, never past the lowest int.
    if (self.life != 10 && self.life != 0 && self.life != INT_MIN)
        self.life--;
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = pmap[y + ry][x + rx];
            if (!r)
                continue;
            const Particle &q = parts[ID(r)];
            // Sparks override whatever life was before, even halfway through switching off. If
            // both silicons are sparked nearby, the one visited later decides.
            if (TYP(r) == PT_SPRK && q.life >= 1 && q.life <= 3)
            {
                if (q.ctype == PT_PSCN)
                    self.life = 10;
                else if (q.ctype == PT_NSCN)
                    self.life = 9;
            }
            else if (TYP(r) == own)
            {
                // A particle at 1 to 9 ignores neighbours that are on, so the off signal can
                // spread without being undone at once. The changes apply during the scan: from 0,
                // a neighbour at 10 gives 10, and a later one at 4 turns that into 9.
                if (self.life == 10 && q.life >= 1 && q.life <= 9)
                    self.life = 9;
                else if (self.life == 0 && q.life == 10)
                    self.life = 10;
            }
        }
}

bool Element_PCLN::NeedsLearning(const Simulation *sim, const Particle &clone)
{
    // A ctype of LIFE can be an enabled element and still need learning, because its kind is in
    // tmp.
    return !CanClone(sim, clone) || (clone.ctype == PT_LIFE && clone.tmp > 23);
}

void Element_PCLN::Learn(Simulation *sim, int i, int x, int y)
{
    Particle &self = sim->parts[i];
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            // The photon layer is asked first, so a photon hides the particle under it. The block
            // is read unchecked and needs one pixel of margin.
            int r = sim->photons[y + ry][x + rx];
            if (!r)
                r = sim->pmap[y + ry][x + rx];
            const int rt = TYP(r);
            if (!r || NeverLearned(rt))
                continue;
            // There is no early exit, and x is the outer loop: with OIL on the left and NITR on
            // the right, NITR is kept.
            self.ctype = rt;
            if (rt == PT_LIFE || rt == PT_LAVA)
                self.tmp = sim->parts[ID(r)].ctype;
        }
}

void Element_PCLN::Clone(Simulation *sim, int i, int x, int y)
{
    const Particle &self = sim->parts[i];
    const int type = self.ctype;
    if (type == PT_PHOT)
    {
        static constexpr int offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                              {0, 1},   {1, -1}, {1, 0},  {1, 1}};
        for (const auto &o : offsets)
        {
            // The -1 asks for a new particle instead of reusing a slot; a negative result means
            // none was made.
            const int n = sim->CreatePart(-1, x + o[0], y + o[1], PT_PHOT);
            if (n < 0)
                continue;
            Particle &photon = sim->parts[n];
            // The offset doubles as the direction: (1, 0) flies at speed 3, and (1, 1) at about
            // 4.24.
            photon.vx = float(3 * o[0]);
            photon.vy = float(3 * o[1]);
            // The loop reaches a later slot in this frame; it must not move twice.
            if (n > i)
                photon.flags |= FLAG_SKIPMOVE;
        }
    }
    else if (type == PT_LIFE)
    {
        for (int rx = -1; rx <= 1; rx++)
            for (int ry = -1; ry <= 1; ry++)
                sim->CreatePart(-1, x + rx, y + ry, PT_LIFE, self.tmp);
    }
    else
    {
        // Lightning is let through on average once in 30 calls; other types try every time.
        if (type == PT_LIGH && RandomInt() % 30 != 0)
            return;
        // Each draw gives -1, 0 or 1, so one try in nine lands on the clone's own pixel.
        const int dy = RandomInt() % 3 - 1;
        const int dx = RandomInt() % 3 - 1;
        const int n = sim->CreatePart(-1, x + dx, y + dy, type);
        // Lava remembers what it melted from, when that type melts into lava.
        if (n >= 0 && type == PT_LAVA && self.tmp > 0 && self.tmp < PT_NUM &&
            sim->elements[self.tmp].HighTemperatureTransition == PT_LAVA)
            sim->parts[n].ctype = self.tmp;
    }
}
