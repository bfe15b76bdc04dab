/*
 * Pushes or pulls particles along straight rays, one for each spark touching the emitter, each
 * leaving on the side opposite its spark. Update only reads the emitter itself: tmp sets the reach
 * and temp the force.
 */
#include "simulation/elements/Element_FRAY.h"

#include "simulation/Simulation.h"
#include "simulation/MenuSection.h"
#include "simulation/elements/ElementTypes.h"

Element_FRAY::Element_FRAY()
{
    Identifier = "DEFAULT_PT_FRAY";
    Name = "FRAY";
    Colour = 0x00BBFF;
    MenuVisible = 1;
    MenuSection = SC_FORCE;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 293.15f;
    HeatConduct = 0;

    Description = "Force Emitter. Pushes or pulls objects based on its temperature. Use like ARAY.";
    Properties = TYPE_SOLID;
    Element::Update = &Element_FRAY::Update;

}

int Element_FRAY::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                         Particle *parts, int pmap[YRES][XRES])
{
    const Particle &self = parts[i];
    const int length = self.tmp > 0 ? self.tmp : 10;
    // Zero at 273.15, so the sign decides direction: 293.15 gives 2 per axis, away from the
    // emitter, and 263.15 gives -1, towards it.
    const float force = (self.temp - 273.15f) * 0.1f;
    for (int rx = 1; rx >= -1; rx--)
        for (int ry = 1; ry >= -1; ry--)
        {
            // With rx = 1 and ry = 0, a spark on the left fires to the right. The first ray pixel
            // is checked here because the loop reads a pixel before testing the next.
            if ((!rx && !ry) || !InArea(x - rx, y - ry) || TYP(pmap[y - ry][x - rx]) != PT_SPRK ||
                !InArea(x + rx, y + ry))
                continue;
            // Distances 1 to length + 1; solids neither take the force nor stop the ray.
            for (int distance = 1, nx = x + rx, ny = y + ry;; distance++, nx += rx, ny += ry)
            {
                // Photons are looked up only where pmap is empty, so one particle at most is
                // pushed per pixel.
                int r = pmap[ny][nx];
                if (!r)
                    r = sim->photons[ny][nx];
                if (r && !(sim->elements[TYP(r)].Properties & TYPE_SOLID))
                {
                    parts[ID(r)].vx += float(rx) * force;
                    parts[ID(r)].vy += float(ry) * force;
                }
                if (distance > length || !InArea(nx + rx, ny + ry))
                    break;
            }
        }
    return 0;
}
