/*
 * Compares the pressure of the particle's own cell with its temperature and, while the pressure is
 * higher, has DTEC's routine spark the conductors.
 */
#include "simulation/elements/Element_PSNS.h"

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_DTEC.h"

Element_PSNS::Element_PSNS()
{
    Identifier = "DEFAULT_PT_PSNS";
    Name = "PSNS";
    Colour = 0xDB2020;
    MenuVisible = 1;
    MenuSection = SC_SENSOR;
    Enabled = 1;

    AirLoss = 0.96f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 277.15f;
    // Zero keeps neighbours from conducting heat in and shifting the threshold.
    HeatConduct = 0;

    Description = "Pressure sensor, creates a spark when the pressure is greater than its temperature.";
    Properties = TYPE_SOLID;

    Element::Update = &Element_PSNS::Update;
}

int Element_PSNS::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &self = parts[i];
    // The default 277.15 K sets a threshold of 4; a pressure of exactly 4 gives no spark.
    if (sim->pressure[y / CELL][x / CELL] > self.temp - 273.15f)
    {
        self.life = 0;
        Element_DTEC::SparkConductors(sim, i, x, y);
    }
    return 0;
}
