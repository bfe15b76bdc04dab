/*
 * Drives the air pressure around a powered solid toward a target read from its temperature. Update
 * first asks PumpsThisFrame whether the particle is on, then pulls the pressure of five cells and
 * last runs SwitchBlock, so that life, the power state they share, passes from neighbour to
 * neighbour. Graphics shows the same life as extra blue.
 */
#include "simulation/elements/Element_PUMP.h"

#include <algorithm>

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_PUMP::Element_PUMP()
{
    Identifier = "DEFAULT_PT_PUMP";
    Name = "PUMP";
    Colour = 0x0A0A3B;
    MenuVisible = 1;
    MenuSection = SC_POWERED;
    Enabled = 1;

    AirLoss = 0.95f;
    Loss = 0.0f;

    Hardness = 10;
    Weight = 100;
    HeatConduct = 0;

    Description = "Pressure pump. Changes pressure to its temp when activated. (use HEAT/COOL).";
    Properties = TYPE_SOLID;

    Element::Update = &Element_PUMP::Update;
    Element::Graphics = &Element_PUMP::Graphics;
}

int Element_PUMP::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    if (!PumpsThisFrame(self))
        return 0;
    // Read after PumpsThisFrame has limited the temperature, so the target stays within -256..256.
    const float target = self.temp - 273.15f;
    const int cx = x / CELL;
    const int cy = y / CELL;
    const int cells[5][2] = {{cx - 1, cy}, {cx, cy - 1}, {cx, cy}, {cx, cy + 1}, {cx + 1, cy}};
    for (const auto &cell : cells)
    {
        float &pressure = sim->pressure[cell[1]][cell[0]];
        // Closes a tenth of the gap: with a target of 100, a pressure of 0 goes to 10, then 19.
        // Each pump particle does this, so several over one cell work faster.
        pressure += (target - pressure) * 0.1f;
    }
    SwitchBlock(sim, i, x, y);
    return 0;
}

int Element_PUMP::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // Lives from saves may be any int; below -255 every colour ends at 0 all the same.
    *colourB += 19 * std::clamp(cpart->life, -255, 10);
    return 0;
}

bool Element_PUMP::PumpsThisFrame(Particle &self)
{
    if (self.life != 10)
    {
        // A life above 10 counts down too and pumps once it reaches 10; zero and negative lives
        // stay as they are.
        if (self.life > 0)
            self.life--;
        return false;
    }
    if (self.temp >= 529.15f)
        self.temp = 529.15f;
    if (self.temp <= 17.15f)
        self.temp = 17.15f;
    return true;
}

void Element_PUMP::SwitchBlock(Simulation *sim, int i, int x, int y)
{
    Particle &self = sim->parts[i];
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (!rx && !ry)
                continue;
            const int r = sim->pmap[y + ry][x + rx];
            if (!r || TYP(r) != self.type)
                continue;
            Particle &q = sim->parts[ID(r)];
            // Switching off is passed on as 9, not as the neighbour's own life, so each particle
            // counts down from the start.
            if (q.life > 0 && q.life < 10)
                self.life = 9;
            else if (q.life == 0)
                q.life = 10;
        }
}
