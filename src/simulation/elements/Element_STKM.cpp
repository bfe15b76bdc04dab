#include "simulation/elements/Element_STKM.h"

#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

Element_STKM::Element_STKM()
{
    Identifier = "DEFAULT_PT_STKM";
    Name = "STKM";
    Colour = 0xFFE0A0;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    Advection = 0.5f;
    AirLoss = 0.2f;

    Hardness = 0;
    Temperature = 309.75f;
    HeatConduct = 0;

    Description = "Stickman. Don't kill him! Control with the arrow keys.";
    Properties = PROP_NOCTYPEDRAW;

    HighTemperature = 620.0f;
    HighTemperatureTransition = PT_FIRE;
}

void Element_STKM::ResetLegs(Simulation *sim, StickmanState *figure, int i)
{
    const Particle &body = sim->parts[i];
    const float x = float(int(body.x + 0.5f));
    const float y = float(int(body.y + 0.5f));
    // Left knee, left foot, right knee, right foot; each point starts at rest.
    const float points[4][2] = {{x - 1, y + 6}, {x - 3, y + 12}, {x + 1, y + 6}, {x + 3, y + 12}};
    for (int k = 0; k < 4; k++)
    {
        figure->legs[4 * k] = figure->legs[4 * k + 2] = points[k][0];
        figure->legs[4 * k + 1] = figure->legs[4 * k + 3] = points[k][1];
    }
    for (float &acceleration : figure->accelerations)
        acceleration = 0.0f;
    figure->command = 0;
    figure->previousCommand = 0;
    figure->frames = 0;
}

bool Element_STKM::IsCarryable(const Simulation *sim, int type)
{
    if (type == 256)
        return true;
    if (type <= 0 || type >= PT_NUM)
        return false;
    const Element &record = sim->elements[type];
    return record.Falldown != 0 || (record.Properties & (TYPE_LIQUID | TYPE_GAS | TYPE_ENERGY)) ||
           type == PT_LOLZ || type == PT_LOVE;
}

void Element_STKM::SetFigureElement(Simulation *sim, StickmanState *figure, int type)
{
    // LIGH and TESC are taken up as LIGH whether or not they could be carried.
    if (type == PT_LIGH || type == PT_TESC)
    {
        figure->element = PT_LIGH;
        return;
    }
    if (!IsCarryable(sim, type) || (type == PT_PLSM && figure->jetsEnabled == 1))
        return;
    figure->element = type;
}
