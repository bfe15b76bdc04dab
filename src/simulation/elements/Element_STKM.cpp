/*
 * Moves a walking figure whose body is one particle and whose legs are four points in a
 * StickmanState. StepFigure works on the record it is given; Update hands it the player's. The
 * order within a step matters: gravity and jet direction come first, the legs move on
 * accelerations left by the previous step, commands write new ones, and leg lengths are restored
 * after the surroundings and the carried element have acted. Contact damage only lowers life, and
 * death from it is settled early in the next step. Portals, holes and voids remove the body at
 * once, so its type is tested again after contact.
 */
#include "simulation/elements/Element_STKM.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "common/FloatConversion.h"
#include "common/Numeric.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_PRTI.h"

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
    // Just above the 309.6 under which StepFigure warms the body, so a new figure starts without
    // needing to warm itself.
    Temperature = 309.75f;
    HeatConduct = 0;

    Description = "Stickman. Don't kill him! Control with the arrow keys.";
    Properties = PROP_NOCTYPEDRAW;

    HighTemperature = 620.0f;
    HighTemperatureTransition = PT_FIRE;

    Element::Update = &Element_STKM::Update;
    Element::Graphics = &Element_STKM::Graphics;
}

int Element_STKM::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    StepFigure(&sim->player, sim, i, x, y, emptyNeighbourCount, unlikeNeighbourCount, parts, pmap);
    return 0;
}

int Element_STKM::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    // The renderer draws head and legs from the figure's record.
    *pixelMode = PSPEC_STICKMAN;
    *colourA = 0;
    *colourR = 0;
    *colourG = 0;
    *colourB = 0;
    return 1;
}

namespace
{
// Leg point k of the figure: 0 left knee, 1 left foot, 2 right knee, 3 right foot.
struct LegPoint
{
    // These point into the figure's record, so a copy of a LegPoint, even a const one, still moves
    // the real leg.
    float *current;  // x, y
    float *previous; // x, y
    float *acceleration;
};

// Each point owns four floats of legs and two of accelerations: the right foot, k = 3, has legs 12
// to 15 and accelerations 6 and 7.
LegPoint Leg(StickmanState *figure, int k)
{
    return {&figure->legs[4 * k], &figure->legs[4 * k + 2], &figure->accelerations[2 * k]};
}

// These numbers fix the layout of the record, so ResetLegs has to list its points in the same
// order.
constexpr int KNEE_LEFT = 0, FOOT_LEFT = 1, KNEE_RIGHT = 2, FOOT_RIGHT = 3;

// A point the figure cannot move into: inside the area and refused by the move rules.
bool OnGround(const Simulation *sim, int type, const float *point)
{
    // The range is tested before the casts, since converting a float that does not fit an int is
    // undefined. Written as a negated whole, the test also turns away a NaN.
    if (!(point[0] >= 0.0f && point[0] < float(XRES) && point[1] >= 0.0f && point[1] < float(YRES)))
        return false;
    return !sim->EvaluateMoveChecked(type, int(point[0]), int(point[1]));
}

// A new particle from a figure's own creations at a truncated float position.
int CreateAt(Simulation *sim, float x, float y, int type)
{
    return sim->CreatePart(-1, TruncateToInt(x), TruncateToInt(y), type);
}

// The result is the gravity of the mode plus the field of the cell under the point. The cell index
// is not tested, so the point must lie inside the area.
void ModeGravityAt(const Simulation *sim, float px, float py, float &gx, float &gy)
{
    switch (sim->gravityMode)
    {
    case 1:
        gx = gy = 0.0f;
        break;
    case 2:
    {
        // The divisor is negative beyond a hundredth of a pixel from the centre, which turns the
        // vector inwards: 30 pixels to the right, gx is 30 / -29.99, about -1. At the centre
        // itself the 0.01 avoids dividing zero by zero.
        const float d = std::hypot(px - float(XRES / 2), py - float(YRES / 2));
        gx = (px - float(XRES / 2)) / (0.01f - d);
        gy = (py - float(YRES / 2)) / (0.01f - d);
        break;
    }
    default:
        gx = 0.0f;
        gy = 1.0f;
        break;
    }
    const int cell = (TruncateToInt(py) / CELL) * XCELLS + TruncateToInt(px) / CELL;
    gx += sim->gravityX[cell];
    gy += sim->gravityY[cell];
}

// A PLSM jet from a foot: life raised by the extra, velocity as given.
void Jet(Simulation *sim, float x, float y, int extraLife, float vx, float vy)
{
    const int n = CreateAt(sim, x, y, PT_PLSM);
    if (n < 0)
        return;
    sim->parts[n].life += extraLife;
    sim->parts[n].vx = vx;
    sim->parts[n].vy = vy;
}

// k of the distance constraint between two points of rest length squared l2.
float ConstraintFactor(const float *a, const float *b, float l2)
{
    const float dx = a[0] - b[0], dy = a[1] - b[1];
    // Zero at the rest length, negative when the points are too far apart and positive when they
    // are too close. Adding l2 to the divisor keeps it above zero when the points coincide.
    return l2 / (dx * dx + dy * dy + l2) - 0.5f;
}

// Holds a knee and its foot 5 pixels apart: the foot moves first, the knee after.
void HoldLeg(float *knee, float *foot)
{
    // With a gap of 10, k is 25 / 125 - 0.5 = -0.3. The foot comes 3 closer, leaving 7, and the
    // knee then moves 0.3 of that, leaving 4.9. The same k serves both moves, so one call only
    // approaches 5.
    const float k = ConstraintFactor(foot, knee, 25.0f);
    foot[0] += k * (foot[0] - knee[0]);
    foot[1] += k * (foot[1] - knee[1]);
    knee[0] += k * (knee[0] - foot[0]);
    knee[1] += k * (knee[1] - foot[1]);
}

float Squared(const float *a, const float *b)
{
    const float dx = a[0] - b[0], dy = a[1] - b[1];
    return dx * dx + dy * dy;
}
} // namespace

namespace
{
// One step of one figure: what the parts of the engine share.
struct FigureStep
{
    Simulation *sim;
    StickmanState *figure;
    // A reference into the particle array: changes act on the body at once, and a removal shows as
    // a type of 0.
    Particle &p;
    // type is a copy from the start of the step and serves the move rules; to learn whether the
    // figure still exists, test p.type.
    int i, x, y, type;
    LegPoint kneeL, footL, kneeR, footR;
    float gx = 0.0f, gy = 0.0f;                                  // gravity at the body
    float rx = 0.0f, ry = 1.0f, legJet = 0.15f, bodyJet = 0.35f; // jet direction, strengths

    FigureStep(Simulation *sim, StickmanState *figure, int i, int x, int y)
        : sim(sim), figure(figure), p(sim->parts[i]), i(i), x(x), y(y), type(sim->parts[i].type),
          kneeL(Leg(figure, KNEE_LEFT)), footL(Leg(figure, FOOT_LEFT)), kneeR(Leg(figure, KNEE_RIGHT)),
          footR(Leg(figure, FOOT_RIGHT))
    {
    }

    bool OnGround(const LegPoint &point) const { return ::OnGround(sim, type, point.current); }

    // The carried element on the square ring two pixels around the body.
    void DieIntoRing()
    {
        // Each side covers four of its five pixels and starts one further round than the last, so
        // the 16 pixels of the ring, corners included, are tried once each.
        for (int k = -2; k <= 1; k++)
        {
            sim->CreatePart(-1, x + k, y - 2, figure->element);
            sim->CreatePart(-1, x + k + 1, y + 2, figure->element);
            sim->CreatePart(-1, x - 2, y + k + 1, figure->element);
            sim->CreatePart(-1, x + 2, y + k, figure->element);
        }
        sim->KillPart(i);
    }

    // The direction the jets push along, and their strengths.
    void AimJets()
    {
        // With gravity the direction is the unit vector along it. Without gravity it points
        // against the motion, so a jet pushes the figure on the way it already goes. If it is also
        // at rest, the defaults of the struct stay.
        if (std::max(std::fabs(gx), std::fabs(gy)) >= 0.001f)
        {
            const float length = std::hypot(gx, gy);
            rx = gx / length;
            ry = gy / length;
            legJet = 0.45f;
            bodyJet = 0.3f;
        }
        else if (std::max(std::fabs(p.vx), std::fabs(p.vy)) >= 0.001f)
        {
            const float length = std::hypot(p.vx, p.vy);
            rx = -p.vx / length;
            ry = -p.vy / length;
        }
    }

    // Verlet step of the four leg points; the feet feel gravity.
    void MoveLegs()
    {
        const float dt2 = 0.9f * 0.9f;
        for (int k = 0; k < 4; k++)
        {
            const LegPoint leg = Leg(figure, k);
            const bool foot = k == FOOT_LEFT || k == FOOT_RIGHT;
            for (int c = 0; c < 2; c++)
            {
                const float g = foot ? (c ? gy : gx) : 0.0f;
                const float now = leg.current[c];
                // The velocity is implied by the last two positions. A foot at 100 that was at 99,
                // under gravity 1, goes to 200 - 99 + 0.81 = 101.81, and 100 becomes its previous
                // position.
                leg.current[c] = 2 * now - leg.previous[c] + (leg.acceleration[c] + g) * dt2;
                leg.previous[c] = now;
            }
        }
        // Used up here, so whatever Walk, HoldLegs and TouchPixel write later in the step takes
        // effect in the next one.
        for (float &acceleration : figure->accelerations)
            acceleration = 0.0f;
    }

    void Walk();
    void TouchDetectors();
    bool ScanAround();
    float UseElement();
    void HoldLegs(float bodyVx);
    void TouchUnderFeet();
};

// Walking by the trailing foot, jumping, and flying on the jets.
void FigureStep::Walk()
{
    const float mid[2] = {(footL.current[0] + footR.current[0]) / 2,
                          (footL.current[1] + footR.current[1]) / 2};
    // The pivot lies to the left of the middle of the feet as seen with gravity pointing down.
    // With feet at x 10 and 16 and gravity (0, 1) it is at 12, so dL is 4 and dR is 16.
    const float pivot[2] = {mid[0] - gy, mid[1] + gx};
    const float dL = Squared(footL.current, pivot), dR = Squared(footR.current, pivot);
    const int command = figure->command;
    const bool jets = figure->jetsEnabled;
    if (command & 0x1)
    {
        // Going left, the foot farther from the pivot is the trailing one: the right foot in the
        // example above. It has to be on the ground to push off, and under gravity (0, 1) it gets
        // (-3, -3), left and up.
        const LegPoint stepping = dL <= dR ? footR : footL;
        if (OnGround(stepping))
        {
            stepping.acceleration[0] = -3 * gx - 3 * gy;
            stepping.acceleration[1] = 3 * gx - 3 * gy;
            kneeL.acceleration[0] = -gy;
            kneeL.acceleration[1] = gx;
        }
        else if (jets)
        {
            p.vx -= 0.35f * ry;
            p.vy += 0.35f * rx;
            for (const LegPoint &foot : {footL, footR})
            {
                foot.acceleration[0] += -0.15f * ry;
                foot.acceleration[1] += 0.15f * rx;
            }
            // The plasma leaves against the push: the body is driven left and the jet goes right
            // at 25 on top of the body's velocity.
            Jet(sim, footL.current[0], footL.current[1], 30, p.vx + 25 * ry, p.vy - 25 * rx);
            // With both directions held each branch fires one foot only, this one the left and the
            // next the right, so a foot does not emit twice.
            if (!(command & 0x2))
                Jet(sim, footR.current[0], footR.current[1], 30, p.vx + 25 * ry, p.vy - 25 * rx);
        }
    }
    if (command & 0x2)
    {
        // The mirror case: the foot nearer the pivot now trails, so the example picks the left
        // foot and sends it right and up.
        const LegPoint stepping = dR <= dL ? footR : footL;
        if (OnGround(stepping))
        {
            stepping.acceleration[0] = 3 * gy - 3 * gx;
            stepping.acceleration[1] = -3 * gx - 3 * gy;
            kneeL.acceleration[0] = gy;
            kneeL.acceleration[1] = -gx;
        }
        else if (jets)
        {
            p.vx += 0.35f * ry;
            p.vy -= 0.35f * rx;
            for (const LegPoint &foot : {footL, footR})
            {
                foot.acceleration[0] += 0.15f * ry;
                foot.acceleration[1] += -0.15f * rx;
            }
            if (!(command & 0x1))
                Jet(sim, footL.current[0], footL.current[1], 30, p.vx - 25 * ry, p.vy + 25 * rx);
            Jet(sim, footR.current[0], footR.current[1], 30, p.vx - 25 * ry, p.vy + 25 * rx);
        }
    }
    // The two sideways pushes cancel out. Holding both therefore works as a brake: the body's
    // velocity is halved and the feet lose the acceleration set so far in this step.
    if (jets && (command & 0x3) == 0x3)
    {
        p.vx /= 2;
        p.vy /= 2;
        for (const LegPoint &foot : {footL, footR})
            foot.acceleration[0] = foot.acceleration[1] = 0.0f;
    }
    if (command & 0x4)
    {
        if (jets)
        {
            // The jet direction points along gravity, or against the motion without it, so
            // subtracting it lifts the figure or drives it on.
            p.vx -= bodyJet * rx;
            p.vy -= bodyJet * ry;
            for (const LegPoint &foot : {footL, footR})
            {
                foot.acceleration[0] -= legJet * rx;
                foot.acceleration[1] -= legJet * ry;
            }
            for (const LegPoint &foot : {footL, footR})
            {
                // Starts one pixel below the foot, with 10 extra life and a speed of 30 along the
                // jet direction, unlike the sideways jets.
                const int n = sim->CreatePart(-1, TruncateToInt(foot.current[0]),
                                              TruncateToInt(foot.current[1]) + 1, PT_PLSM);
                if (n >= 0)
                {
                    sim->parts[n].life += 10;
                    sim->parts[n].vx = p.vx + 30 * rx;
                    sim->parts[n].vy = p.vy + 30 * ry;
                }
            }
        }
        else if (OnGround(footL) || OnGround(footR))
        {
            // One foot on the ground is enough for a jump. The push goes against gravity, so from
            // rest under (0, 1) vy becomes -4, and without gravity there is no jump.
            p.vx -= 4 * gx;
            p.vy -= 4 * gy;
            for (const LegPoint &foot : {footL, footR})
            {
                foot.acceleration[0] -= gx;
                foot.acceleration[1] -= gy;
            }
        }
    }
}

// Feet on a DETECTOR wall make it conduct.
void FigureStep::TouchDetectors()
{
    for (const LegPoint &foot : {footL, footR})
    {
        const int cx = PixelOf(foot.current[0]) / CELL, cy = PixelOf(foot.current[1]) / CELL;
        // The feet are free points that can leave the area, so the cell is checked before the wall
        // map is read.
        if (cx >= 0 && cx < XCELLS && cy >= 0 && cy < YCELLS && sim->wallMap[cy][cx] == WL_DETECT)
            sim->FloodElectricMap(cx, cy);
    }
}

// What lies around the body: elements to take up, plants, neutrons, walls, portals.
// False when the figure is gone.
bool FigureStep::ScanAround()
{
    for (int sx = -2; sx <= 2; sx++)
        for (int sy = -2; sy <= 2; sy++)
        {
            const int px = x + sx, py = y + sy;
            if ((!sx && !sy) || px < 0 || px >= XRES || py < 1 || py >= YRES)
                continue;
            // A pixel without an ordinary particle may still hold one in the photons map, which is
            // how neutrons and light are found here.
            int r = sim->pmap[py][px];
            if (!r)
                r = sim->photons[py][px];
            const int wall = sim->wallMap[py / CELL][px / CELL];
            if (!r && !wall)
                continue;
            const int t = TYP(r);
            // With the jets on, plasma is passed over, so the figure does not take up its own
            // exhaust.
            if (!(t == PT_PLSM && figure->jetsEnabled == 1 && Element_STKM::IsCarryable(sim, t)))
            {
                Element_STKM::SetFigureElement(sim, figure, t);
                if (t == PT_PLNT && p.life < 100)
                {
                    // Healing ends at 100: a life of 95 or 96 becomes 100, and at 100 or more the
                    // plant is left standing.
                    p.life = p.life < 96 ? p.life + 5 : 100;
                    sim->KillPart(ID(r));
                }
                else if (t == PT_NEUT)
                {
                    // The weaker the figure, the harder a neutron hits: 100 drops to 99, but 50
                    // drops to 24. Above 100 it costs a tenth, so 200 becomes 180. A result below
                    // 1 is fatal at the start of the next step.
                    p.life = p.life <= 100 ? p.life - (102 - p.life) / 2 : TruncateToInt(p.life * 0.9f);
                    sim->KillPart(ID(r));
                }
            }
            // Walls act through the record and not on the body. If several kinds lie around the
            // figure, the one scanned last decides on the jets.
            if (wall == WL_FAN)
                figure->element = FIGURE_AIR;
            else if (wall == WL_EHOLE)
                figure->jetsEnabled = 0;
            else if (wall == WL_GRAV)
                figure->jetsEnabled = 1;
            if (t == PT_PRTI)
                Element_STKM::TouchPixel(sim, figure, i, px, py);
            // The portal may have taken the figure, and going on would then work on a particle
            // that is no longer its body.
            if (!p.type)
                return false;
        }
    return true;
}

// Using the carried element; the body's x velocity for the leg constraints (a throw
// pushes the figure back).
float FigureStep::UseElement()
{
    float bodyVx = p.vx;
    if (figure->command & 0x8)
    {
        const int facing = figure->previousCommand;
        // Comes to 1 for right, -1 for left and 0 for neither or both.
        const int side = ((facing & 0x2) ? 1 : 0) - ((facing & 0x1) ? 1 : 0);
        const int nx = x + 3 * side;
        // With some previous command the spot is 1 or 3 pixels above the body, otherwise 4 or 6,
        // which clears the head when nothing moves it sideways.
        const int ny = y - (facing ? 0 : 3) - 1 - 2 * (RandomInt() % 2);
        const int target = InArea(nx, ny) ? sim->pmap[ny][nx] : 0;
        // A solid at the spot is given a spark instead of the carried element, which is how the
        // figure works switches and wires.
        if (target && (sim->elements[TYP(target)].Properties & TYPE_SOLID))
        {
            sim->CreatePart(-1, nx, ny, PT_SPRK);
            figure->frames = 0;
        }
        else if (figure->element == FIGURE_AIR)
        {
            // A 9 × 9 block of air, centred 6 pixels to the side of the body.
            for (int dx = -4; dx <= 4; dx++)
                for (int dy = -4; dy <= 4; dy++)
                    sim->CreatePart(-2, nx + 3 * side + dx, ny + dy, FIGURE_AIR);
        }
        else if (figure->element != PT_LIGH || figure->frames > 29)
        {
            // Lightning gets here only with frames at 30 or more. The counter goes back to 0 only
            // if a particle was made, so a blocked throw can be tried again in the next step.
            const int n = sim->CreatePart(-1, nx, ny, figure->element);
            if (n >= 0)
            {
                Particle &thrown = sim->parts[n];
                if (figure->element == PT_PHOT)
                {
                    // One photon in three is dropped at once, which thins the beam.
                    if (RandomInt() % 3 == 1)
                        sim->KillPart(n);
                    else
                    {
                        thrown.vy = 0.0f;
                        thrown.vx = (facing & 0x3) ? 3.0f * side : 3.0f;
                    }
                }
                else if (figure->element == PT_LIGH)
                {
                    // Under gravity (0, 1) the angle is 0, and facing left makes it 180. Without
                    // gravity there is no direction to measure from, so it is random.
                    float angle = (gx == 0.0f && gy == 0.0f) ? float(RandomInt() % 360)
                                                             : float(std::atan2(gx, gy) * 57.29577951308232);
                    if (facing & 0x1)
                        angle += 180.0f;
                    if (angle > 360.0f)
                        angle -= 360.0f;
                    if (angle < 0.0f)
                        angle += 360.0f;
                    thrown.tmp = TruncateToInt(angle);
                    // Gives 14 to 21, and with it a temperature of 560 to 840 further down.
                    thrown.life = RandomInt() % 8 + 14;
                    thrown.tmp2 = 1;
                    thrown.temp = thrown.life * 100 * 0.4f;
                }
                else
                {
                    const float s = 5.0f * side;
                    // The throw goes across gravity: under (0, 1) it adds 5 to the side, and under
                    // sideways gravity it turns to vertical. Without gravity it adds nothing.
                    thrown.vx += s * gy;
                    thrown.vy -= s * gx;
                    // Throwing pushes the figure back by the weight of what it threw.
                    bodyVx = p.vx - sim->elements[figure->element].Weight * 0.001f * thrown.vx;
                }
                figure->frames = 0;
            }
        }
    }
    return bodyVx;
}

// Leg lengths (knee to foot 5 pixels, knee to body 6), feet held on the ground, and
// legs kept apart across the direction of gravity.
void FigureStep::HoldLegs(float bodyVx)
{
    // Knee to foot comes first, so that the knees already stand in their new places when they are
    // measured against the body.
    HoldLeg(kneeL.current, footL.current);
    HoldLeg(kneeR.current, footR.current);
    const float body[2] = {p.x, p.y};
    const float kL = ConstraintFactor(kneeL.current, body, 36.0f);
    const float kR = ConstraintFactor(kneeR.current, body, 36.0f);
    // The body is corrected through its velocity, while the knees are moved directly. bodyVx comes
    // in here instead of p.vx so that the recoil of a throw is not lost.
    p.vx = bodyVx + kL * (body[0] - kneeL.current[0]) + kR * (body[0] - kneeR.current[0]);
    p.vy += kL * (body[1] - kneeL.current[1]) + kR * (body[1] - kneeR.current[1]);
    for (int c = 0; c < 2; c++)
    {
        kneeL.current[c] += kL * (kneeL.current[c] - body[c]);
        kneeR.current[c] += kR * (kneeR.current[c] - body[c]);
    }

    // A foot on the ground stays where it was.
    for (const LegPoint &foot : {footL, footR})
        if (OnGround(foot))
        {
            // Done after the constraints, which may have dragged the foot along. As both positions
            // are now equal, the foot also starts the next step without velocity.
            foot.current[0] = foot.previous[0];
            foot.current[1] = foot.previous[1];
        }

    // Keeping the legs apart across the direction of gravity.
    if (gx != 0.0f || gy != 0.0f)
    {
        const float length = std::hypot(gx, gy);
        const float ux = gy / length, uy = -gx / length;
        for (const auto &[a, b] : {std::pair{footL, footR}, std::pair{kneeL, kneeR}})
            if (Squared(a.current, b.current) < 16.0f)
            {
                a.acceleration[0] += 0.2f * ux;
                a.acceleration[1] += 0.2f * uy;
                b.acceleration[0] -= 0.2f * ux;
                b.acceleration[1] -= 0.2f * uy;
            }
    }
}

// What the feet stand on.
void FigureStep::TouchUnderFeet()
{
    // Each foot is tried in two rows, one from PixelOf and one truncated. When both give the same
    // row, that pixel is touched twice and its damage counts twice.
    const int touches[4][2] = {{PixelOf(footL.current[0]), PixelOf(footL.current[1])},
                               {PixelOf(footR.current[0]), PixelOf(footR.current[1])},
                               {PixelOf(footL.current[0]), TruncateToInt(footL.current[1])},
                               {PixelOf(footR.current[0]), TruncateToInt(footR.current[1])}};
    // A touch can remove the figure, so the type is tested again before the next one.
    for (const auto &touch : touches)
        if (p.type)
            Element_STKM::TouchPixel(sim, figure, i, touch[0], touch[1]);
}
} // namespace

int Element_STKM::StepFigure(StickmanState *figure, Simulation *sim, int i, int x, int y,
                             int emptyNeighbourCount, int unlikeNeighbourCount, Particle *parts,
                             int pmap[YRES][XRES])
{
    // The record must be the one that belongs to particle i, because legs and body are moved
    // together from here on. The result is 1 when the figure did not survive the step.
    FigureStep step(sim, figure, i, x, y);
    Particle &p = step.p;

    // A ctype set from outside is taken up.
    if (p.ctype > 0 && p.ctype < PT_NUM && sim->elements[p.ctype].Enabled)
        SetFigureElement(sim, figure, p.ctype);
    if (figure->frames < INT_MAX) // a figure may stand for years without using its element
        figure->frames++;

    // Body heat: a cold figure freezes, a cool one warms itself.
    if (p.temp < 243.0f)
        p.life--;
    else if (p.temp < 309.6f)
        p.temp += 1.0f;

    // Catches the life lost to contacts in the previous step as well as the cold just above.
    // Carried air protects against pressure but not against a lack of life.
    if (p.life < 1 || (sim->pressure[y / CELL][x / CELL] >= 4.5f && figure->element != FIGURE_AIR))
    {
        step.DieIntoRing();
        return 1;
    }

    ModeGravityAt(sim, p.x, p.y, step.gx, step.gy);
    step.AimJets();
    // Gravity is taken from the body while MoveLegs adds it to the feet. The body is pushed up,
    // the feet are pulled down and the constraints tie them together, which keeps the figure
    // upright; under (0, 1) the body gains -0.9 in vy.
    p.vx -= 0.9f * step.gx;
    p.vy -= 0.9f * step.gy;
    // Before Walk, because it clears the accelerations and would otherwise wipe out the commands
    // of this step.
    step.MoveLegs();
    step.Walk();
    step.TouchDetectors();
    if (!step.ScanAround())
        return 1;
    // UseElement runs first, since its result is the argument. HoldLegs then puts that velocity
    // into the body, so this call is needed even when nothing was thrown.
    step.HoldLegs(step.UseElement());
    step.TouchUnderFeet();

    if (!p.type)
        return 1;
    // Keeps ctype in line with the record, so the next step takes up the same element again unless
    // ctype was changed in between. Skipped for a removed figure.
    p.ctype = figure->element;
    return 0;
}

void Element_STKM::TouchPixel(Simulation *sim, StickmanState *figure, int i, int x, int y)
{
    Particle &p = sim->parts[i];
    if (x < 0 || x >= XRES || y < 0 || y >= YRES || !p.type)
        return;
    const int r = sim->pmap[y][x];
    if (!r)
        return;
    Particle &q = sim->parts[ID(r)];
    const int t = TYP(r);
    const Element &record = sim->elements[t];
    // Carrying lightning protects against sparks and heat but not against cold, as the tests below
    // show.
    const bool carriesLightning = figure->element == PT_LIGH;

    if (t == PT_SPRK && !carriesLightning)
        p.life -= 32 + RandomScaled(20);
    // Only matter that conducts heat can burn or freeze the figure, and HSWC only while at life
    // 10. The figure's own jets are exempt: plasma does no heat damage while they are on.
    if (record.HeatConduct && (t != PT_HSWC || q.life == 10) &&
        ((q.temp >= 323.0f && !carriesLightning) || q.temp <= 243.0f) &&
        !(t == PT_PLSM && figure->jetsEnabled))
    {
        p.life -= 2;
        // Index 3 is the vertical acceleration of the left foot, which jerks upwards in the next
        // step.
        figure->accelerations[2 * FOOT_LEFT + 1] -= 1.0f;
    }
    // The losses add up: matter that is too hot, deadly and radioactive takes 2 + 1 + 1 = 4 in one
    // touch.
    if (record.Properties & PROP_DEADLY)
        p.life -= t == PT_ACID ? 5 : 1;
    if (record.Properties & PROP_RADIOACTIVE)
        p.life -= 1;

    if (t == PT_PRTI)
    {
        // Into the portal's first direction, record and all; the figure stays spawned.
        const int channel = Element_PRTI::Channel(q.temp);
        q.tmp = channel;
        // The first free slot takes the figure. If none is free, it is not moved and simply stays
        // where it is.
        for (Particle &slot : sim->portalParts[channel][0])
            if (!slot.type)
            {
                // The copy has to come before the kill, which empties the original. The spawned
                // flag and the fighter count are set after it, so that the kill cannot undo them.
                slot = p;
                sim->KillPart(i);
                figure->spawned = 1;
                if (slot.type == PT_FIGH)
                    sim->fighterCount++;
                break;
            }
    }
    // A figure that just went into a portal has no type any more and is not removed twice.
    if ((t == PT_BHOL || t == PT_NBHL) && p.type)
    {
        // The hole takes in half of the figure's temperature, read while the body still exists.
        if (!sim->legacyEnable)
            q.temp = Clamp(q.temp + p.temp * 0.5f, MIN_TEMP, MAX_TEMP);
        sim->KillPart(i);
    }
    if ((t == PT_VOID || (t == PT_PVOD && q.life == 10)) && p.type)
    {
        const bool selective = q.tmp & 1;
        // Without a ctype the void takes every figure. With one it takes only figures of that
        // type, or, with the lowest bit of tmp set, all except that type.
        if (!q.ctype || (!selective && q.ctype == p.type) || (selective && q.ctype != p.type))
            sim->KillPart(i);
    }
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
        // Equal current and previous positions mean no velocity. For a body at (100, 50) the knees
        // are at (99, 56) and (101, 56) and the feet at (97, 62) and (103, 62), slightly beyond
        // the rest lengths, so HoldLegs draws them in.
        figure->legs[4 * k] = figure->legs[4 * k + 2] = points[k][0];
        figure->legs[4 * k + 1] = figure->legs[4 * k + 3] = points[k][1];
    }
    for (float &acceleration : figure->accelerations)
        acceleration = 0.0f;
    // Only motion and input are cleared; the carried element and the jets keep their values.
    figure->command = 0;
    figure->previousCommand = 0;
    figure->frames = 0;
}

bool Element_STKM::IsCarryable(const Simulation *sim, int type)
{
    // Comes before the range test, so carried air is accepted whatever its number and never looked
    // up in the element table.
    if (type == FIGURE_AIR)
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
    // A refused type leaves the figure with what it already carried, so passing 0 for an empty
    // pixel does no harm.
    if (!IsCarryable(sim, type) || (type == PT_PLSM && figure->jetsEnabled == 1))
        return;
    figure->element = type;
}
