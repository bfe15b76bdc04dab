/*
 * A converter: a solid that captures a type from its surroundings and then turns its neighbours
 * into it. Update has two phases, chosen by whether ctype names a usable target. Until it does,
 * Element_CLNE does the capturing and nothing is converted in that step. After that the 3 by 3
 * block is converted pixel by pixel, limited to one type if tmp names an enabled element.
 */
#include "simulation/elements/Element_CONV.h"

#include "simulation/Simulation.h"
#include "simulation/elements/Element_CLNE.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_CONV::Element_CONV()
{
    Identifier = "DEFAULT_PT_CONV";
    Name = "CONV";
    Colour = 0x0AAB0A;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Converter. Converts everything into whatever it first touches.";
    Properties = TYPE_SOLID | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
    Element::Update = &Element_CONV::Update;

}

int Element_CONV::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    const Particle &self = parts[i];
    // ctype packs two numbers: the type in the low byte and a value for CreatePart above it. 0x302
    // means type 2 with value 3.
    const int target = self.ctype & 0xFF;
    // A LIFE rule outside 0..23 (or a negative packed value) captures anew.
    if (!target || target == PT_CONV || !sim->elements[target].Enabled ||
        (target == PT_LIFE && (self.ctype > ((NGOL - 1) << 8 | 0xFF) || self.ctype < 0)))
    {
        Element_CLNE::Capture(sim, i, x, y, true);
        return 0;
    }
    // A tmp that names no enabled element counts as 0, which means no filter.
    const int filter = Element_CLNE::NamesEnabledElement(sim, self.tmp) ? self.tmp : 0;
    const int value = self.ctype >> 8;
    for (int rx = -1; rx <= 1; rx++)
        for (int ry = -1; ry <= 1; ry++)
        {
            const int nx = x + rx;
            const int ny = y + ry;
            if (!InArea(nx, ny))
                continue;
            // The photon layer comes first, and pmap is used when that is empty or fails the
            // filter. A pixel with a particle in both layers therefore has at most one converted
            // per step.
            int r = sim->photons[ny][nx];
            if (!r || (filter && TYP(r) != filter))
            {
                r = pmap[ny][nx];
                if (!r || (filter && TYP(r) != filter))
                    continue;
            }
            const int t = TYP(r);
            // A refused conversion (a figure that cannot be made) leaves the neighbour as it is.
            if (t != PT_DMND && t != PT_CONV && t != target)
                sim->CreatePart(ID(r), nx, ny, target, value);
        }
    return 0;
}
