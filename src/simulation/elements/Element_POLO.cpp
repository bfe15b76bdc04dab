/*
 * Sets up a powder that emits a few neutrons, warms itself and can turn into PLUT. The count of
 * emitted neutrons is in tmp and the pause between them in life, while tmp2 counts absorbed
 * protons. The graphics function reads tmp to show when the supply is used up.
 */
#include "simulation/elements/Element_POLO.h"

#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_POLO::Element_POLO()
{
    Identifier = "DEFAULT_PT_POLO";
    Name = "POLO";
    Colour = 0x506030;
    MenuVisible = 1;
    MenuSection = SC_NUCLEAR;
    Enabled = 1;

    Advection = 0.4f;
    AirDrag = 0.01f;
    AirLoss = 0.99f;
    Loss = 0.95f;
    Gravity = 0.4f;

    Falldown = 1;
    Meltable = 1;
    Hardness = 0;
    PhotonReflectWavelengths = 0xFF200;
    Weight = 90;
    Temperature = 388.15f;
    HeatConduct = 251;

    Description = "Polonium, highly radioactive. Decays into NEUT and heats up.";
    Properties = TYPE_PART | PROP_NEUTPASS | PROP_DEADLY | PROP_RADIOACTIVE | PROP_LIFE_DEC;

    HighTemperature = 526.95f;
    HighTemperatureTransition = PT_LAVA;
    Element::Update = &Element_POLO::Update;
    Element::Graphics = &Element_POLO::Graphics;

}

int Element_POLO::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    const int r = sim->photons[y][x];
    // Emission ends once tmp reaches 5, and each neutron starts a pause of 15.
    if (self.tmp <= 4 && self.life == 0)
    {
        // The first neutron can come by itself; later ones need a particle in the photon map on
        // this pixel.
        if (RandomInt() % 10000 == 0 && self.tmp == 0)
        {
            const int n = sim->CreatePart(-3, x, y, PT_NEUT);
            if (n >= 0)
            {
                self.tmp++;
                self.life = 15;
                self.temp = parts[n].temp = (self.temp + parts[n].temp + 600.0f) / 2.0f;
            }
        }
        if (r && RandomInt() % 100 == 0)
        {
            const int n = sim->CreatePart(-3, x, y, PT_NEUT);
            if (n >= 0)
            {
                Particle &q = parts[ID(r)];
                self.life = 15;
                self.tmp++;
                // With both at 400 this gives (800 + 400 + 600) / 3 = 600, shared by all three
                // particles.
                const float t = (2.0f * q.temp + self.temp + 600.0f) * 0.33333334f;
                self.temp = q.temp = parts[n].temp = t;
                parts[n].vx = q.vx;
                parts[n].vy = q.vy;
            }
        }
    }
    // Ten absorbed protons make PLUT, whose temperature moves halfway to 600: 400 becomes 500.
    if (self.tmp2 > 9)
    {
        if (Becomes(sim, i, x, y, PT_PLUT))
            self.temp = (self.temp + 600.0f) / 2.0f;
        return 1;
    }
    if (r && TYP(r) == PT_PROT)
    {
        self.tmp2++;
        sim->KillPart(ID(r));
    }
    // Warms a cooled particle back up to its starting temperature in small steps.
    if (self.temp < 388.15f)
        self.temp += 0.2f;
    return 0;
}

int Element_POLO::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG, int *fireB)
{
    if (cpart->tmp > 4)
        *colourR = *colourG = *colourB = 112;
    else
        *pixelMode |= PMODE_GLOW;
    return 0;
}
