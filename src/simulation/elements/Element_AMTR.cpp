/*
 * Removes neighbouring particles on contact and wears itself out doing so. Update walks the eight
 * surrounding pixels, skips the types Untouchable lists, and counts the others in life, which
 * carries over from one update to the next. Three contacts are consumed and the fourth removes the
 * AMTR instead.
 */
#include "simulation/elements/Element_AMTR.h"

#include "simulation/Simulation.h"
#include "simulation/Random.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_AMTR::Element_AMTR()
{
    Identifier = "DEFAULT_PT_AMTR";
    Name = "AMTR";
    Colour = 0x808080;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.7f;
    AirDrag = 0.02f;
    AirLoss = 0.96f;
    Loss = 0.8f;
    Gravity = 0.1f;
    Diffusion = 1.0f;

    Hardness = 0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 70;

    Description = "Anti-Matter, destroys a majority of particles.";
    Properties = TYPE_GAS;
    Element::Update = &Element_AMTR::Update;
    Element::Graphics = &Element_AMTR::Graphics;

}

namespace
{
// These types neither suffer from AMTR nor use up a contact. AMTR is on the list itself, so a
// cloud of it does not eat itself.
bool Untouchable(int type)
{
    switch (type)
    {
    case PT_CLNE:
    case PT_VOID:
    case PT_DMND:
    case PT_BHOL:
    case PT_AMTR:
    case PT_PCLN:
    case PT_PRTI:
    case PT_PRTO:
    case PT_NBHL:
        return true;
    default:
        return false;
    }
}
} // namespace

int Element_AMTR::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    static constexpr int neighbours[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    Particle &self = parts[i];
    for (const auto &n : neighbours)
    {
        const int nx = x + n[0];
        const int ny = y + n[1];
        const int r = pmap[ny][nx];
        if (!r || Untouchable(TYP(r)))
            continue;
        // The count before this contact decides. Starting from life 0, counts 0, 1 and 2 each
        // destroy a neighbour; at 3 the AMTR dies and that neighbour stays. The unsigned addition
        // keeps a huge life value from overflowing a signed int.
        const int contacts = self.life;
        self.life = int(unsigned(contacts) + 1u);
        if (contacts == 3)
        {
            sim->KillPart(i);
            return 1;
        }
        // About one victim in ten becomes a photon in its own slot, the rest vanish. Either way
        // the air cell loses pressure.
        if (RandomInt() % 10 != 0)
            sim->KillPart(ID(r));
        else
            sim->CreatePart(ID(r), nx, ny, PT_PHOT);
        sim->pressure[y / CELL][x / CELL] -= 2.0f;
    }
    return 0;
}

int Element_AMTR::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    return 1;
}
