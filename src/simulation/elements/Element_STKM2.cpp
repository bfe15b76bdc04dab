/*
 * Defines the second player's figure as an element that leaves the real work to Element_STKM. The
 * constructor fills in the element record and points it at this class's Update, but at the drawing
 * function of Element_STKM.
 */
#include "simulation/elements/Element_STKM2.h"

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_STKM.h"

Element_STKM2::Element_STKM2()
{
    Identifier = "DEFAULT_PT_STKM2";
    Name = "STK2";
    Colour = 0x6464FF;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    Advection = 0.5f;
    AirLoss = 0.2f;

    Hardness = 0;
    Temperature = 309.75f;
    HeatConduct = 0;

    Description = "Second stickman. Don't kill him! Control with wasd.";
    Properties = PROP_NOCTYPEDRAW;

    HighTemperature = 620.0f;
    HighTemperatureTransition = PT_FIRE;

    Element::Update = &Element_STKM2::Update;
    Element::Graphics = &Element_STKM::Graphics;
}

int Element_STKM2::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                          int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    // The engine's result, 1 when the particle is gone, is dropped here; a death shows only in the
    // freed slot.
    Element_STKM::StepFigure(&sim->player2, sim, i, x, y, emptyNeighbourCount, unlikeNeighbourCount, parts,
                             pmap);
    return 0;
}
