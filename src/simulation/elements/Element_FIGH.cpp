/*
 * Steers a fighter towards the nearest player figure and attacks when close. Each update turns the
 * target's position into command bits (0x1 left, 0x2 right, 0x4 jump or fly up, 0x8 use the
 * carried element), then passes the fighter's record to Element_STKM::StepFigure. The commands
 * must be written before that step. The record is sim->fighters[tmp], so tmp has to remain a valid
 * index for as long as the particle lives.
 */
#include "simulation/elements/Element_FIGH.h"

#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_STKM.h"

Element_FIGH::Element_FIGH()
{
    Identifier = "DEFAULT_PT_FIGH";
    Name = "FIGH";
    Colour = 0xFFE0A0;
    MenuVisible = 1;
    MenuSection = SC_SPECIAL;
    Enabled = 1;

    Advection = 0.5f;
    AirLoss = 0.2f;

    Hardness = 0;
    Temperature = 309.75f;
    HeatConduct = 0;

    Description = "Fighter. Tries to kill stickmen. You must first give it an element to kill him with.";
    Properties = PROP_NOCTYPEDRAW;

    HighTemperature = 620.0f;
    HighTemperatureTransition = PT_FIRE;

    Element::Update = &Element_FIGH::Update;
    Element::Graphics = &Element_STKM::Graphics;
}

namespace
{
// The player figure the fighter hunts: the nearer spawned one, STKM on a tie.
const StickmanState *Target(const Simulation *sim, int x, int y)
{
    const auto distance = [x, y](const StickmanState &figure)
    {
        // Squared distances are enough for a comparison and save the root.
        const float dx = figure.legs[2] - float(x), dy = figure.legs[3] - float(y);
        return dx * dx + dy * dy;
    };
    if (sim->player.spawned && sim->player2.spawned)
        return distance(sim->player) <= distance(sim->player2) ? &sim->player : &sim->player2;
    if (sim->player.spawned)
        return &sim->player;
    if (sim->player2.spawned)
        return &sim->player2;
    return nullptr;
}

// Whether the carried element can hurt a player figure. Air has no record and is no
// weapon.
bool IsArmed(const Simulation *sim, int element)
{
    // Tested by type first: these two count as weapons whatever their records say.
    if (element == PT_NEUT || element == PT_LIGH)
        return true;
    if (element <= 0 || element >= PT_NUM)
        return false;
    // The temperatures tested below are the element's defaults from its record, not the fighter's
    // own temperature.
    const Element &record = sim->elements[element];
    return (record.Properties & (PROP_DEADLY | PROP_RADIOACTIVE)) || record.Temperature >= 323.0f ||
           record.Temperature <= 243.0f;
}

// Whether a fighter could move into the pixel (truncated).
bool Free(const Simulation *sim, float x, float y)
{
    // Any nonzero answer counts as free.
    return sim->EvaluateMoveChecked(PT_FIGH, TruncateToInt(x), TruncateToInt(y)) != 0;
}

// Walking towards a target on the side given (-1 left, 1 right): turn back before a
// drop, jump over an obstacle or a gap ahead.
int WalkTowards(const Simulation *sim, const StickmanState &figure, int side)
{
    const float *footL = &figure.legs[4], *footR = &figure.legs[12];
    const float *lead = side < 0 ? footL : footR;
    const int towards = side < 0 ? 0x1 : 0x2, away = side < 0 ? 0x2 : 0x1;
    int command = towards;
    // Two free pixels ten ahead of the leading foot, 3 and 6 below it, count as a drop.
    if (Free(sim, lead[0] + 10 * side, lead[1] + 6) && Free(sim, lead[0] + 10 * side, lead[1] + 3))
        command = away;
    // The last test looks as far beyond lead[0] as lead[2] lies behind it: 100 and 98 give 102.
    // The jump bit is added even when the fighter has just turned back.
    if (!Free(sim, footL[0] + 4 * side, footL[1] - 1) || !Free(sim, footR[0] + 4 * side, footR[1] - 1) ||
        Free(sim, 2 * lead[0] - lead[2], lead[1] + 5))
        command |= 0x4;
    return command;
}
} // namespace

int Element_FIGH::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    Particle &p = parts[i];
    // Checked before tmp is used as an index into the fighter records.
    if (p.tmp < 0 || p.tmp >= 100)
    {
        sim->KillPart(i);
        return 1;
    }
    StickmanState &figure = sim->fighters[p.tmp];
    p.tmp2 = 0;
    const StickmanState *target = Target(sim, x, y);
    if (!target)
    {
        // Clearing both keeps commands left from an earlier hunt from steering the figure, which
        // is still stepped without a target.
        figure.command = 0;
        figure.previousCommand = 0;
        Element_STKM::StepFigure(&figure, sim, i, x, y, emptyNeighbourCount, unlikeNeighbourCount, parts,
                                 pmap);
        return 0;
    }
    const int tx = TruncateToInt(target->legs[2]), ty = TruncateToInt(target->legs[3]);
    p.tmp2 = 1;
    const long long dx = static_cast<long long>(tx) - x, dy = static_cast<long long>(ty) - y;
    // A radius of about 24.5 pixels: offsets (24, 4) give 592 and are near, (24, 5) give 601 and
    // are not. 64 bits hold squares that an int could not.
    if (dx * dx + dy * dy < 600)
    {
        // Only adds the bit; the movement bits keep what they held.
        if (IsArmed(sim, figure.element))
            figure.command |= 0x8;
    }
    else
    {
        const int side = tx < x ? -1 : 1;
        if (figure.jetsEnabled)
            figure.command = (side < 0 ? 0x1 : 0x2) | (ty < y ? 0x4 : 0);
        else
            figure.command = WalkTowards(sim, figure, side);
    }
    // Copied before the step, so the figure engine receives both values equal.
    figure.previousCommand = figure.command;
    Element_STKM::StepFigure(&figure, sim, i, x, y, emptyNeighbourCount, unlikeNeighbourCount, parts, pmap);
    return 0;
}
