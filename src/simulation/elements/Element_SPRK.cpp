/*
 * Runs electricity as a particle that takes the place of the conductor it passes through, with
 * that conductor's type kept in ctype. Update burns first, ends a spark whose life is used up,
 * does what the conductor itself calls for and then offers the spark to the neighbours. For a
 * neighbour, PreRule handles switches and triggered materials, ConductionRule judges the pair, and
 * Transfer or a flood carries the spark over. Life is the shared clock: a new spark starts above 3
 * and so waits before passing on, and a conductor takes no spark until its own life is back at 0.
 */
#include "simulation/elements/Element_SPRK.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "common/FloatConversion.h"
#include "simulation/Becomes.h"
#include "simulation/MenuSection.h"
#include "simulation/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_ETRD.h"
#include "simulation/elements/Element_FIRE.h"
#include "simulation/elements/Element_NTCT.h"
#include "simulation/elements/Element_PPIP.h"

Element_SPRK::Element_SPRK()
{
    Identifier = "DEFAULT_PT_SPRK";
    Name = "SPRK";
    Colour = 0xFFFF80;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;
    HotAir = 0.001f;

    Hardness = 1;
    PhotonReflectWavelengths = 0x0;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 251;

    Description = "Electricity. The basis of all electronics in SBX, travels along wires and other "
                  "conductive elements.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    // The static functions of this class hide the base members of the same name, so Element:: is
    // needed to reach the pointers.
    Element::Update = &Element_SPRK::Update;
    Element::Graphics = &Element_SPRK::Graphics;
}

namespace
{
bool IsAnyOf(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (type == t)
            return true;
    return false;
}

// INST and QRTZ are let in by name, whatever their properties say, because ConductionRule has its
// own cases for when they take a spark.
bool Conducts(const Simulation *sim, int type)
{
    return (sim->elements[type].Properties & PROP_CONDUCTS) || type == PT_INST || type == PT_QRTZ;
}

// The spark's end: back to its conductor with that conductor's cool-down, or to METL
// when the conductor is no enabled element.
void EndSpark(Simulation *sim, int i, int x, int y, int ct)
{
    Particle &self = sim->parts[i];
    // These conductors go back at a fixed temperature; the others keep whatever the spark had.
    if (IsAnyOf(ct, {PT_WATR, PT_SLTW, PT_NSCN, PT_PSCN, PT_INWR, PT_ETRD}))
        self.temp = 295.15f;
    self.ctype = 0;
    // The range is tested before ct indexes the element table, and a ctype of 0 ends as METL as
    // well.
    if (ct > 0 && ct < PT_NUM && sim->elements[ct].Enabled)
    {
        // This life is the cool-down that keeps the spark from running straight back: a neighbour
        // must be at life 0 to take one, so WATR has to run down from 64 and a plain conductor
        // from 4.
        self.life = ct == PT_WATR ? 64 : ct == PT_SLTW ? 54 : ct == PT_SWCH ? 14 : 4;
        sim->ChangePartType(i, x, y, ct);
    }
    else
    {
        self.life = 4;
        sim->ChangePartType(i, x, y, PT_METL);
    }
}

// An electrode spark at its last frame arcs to the nearest idle electrode.
void ArcToElectrode(Simulation *sim, int i, int x, int y)
{
    const int n = Element_ETRD::NearestElectrode(sim, i);
    if (n < 0 || sim->TypeBetween(i, n, PT_INSL) == PT_INSL)
        return;
    Particle &target = sim->parts[n];
    const int nx = PixelOf(target.x);
    const int ny = PixelOf(target.y);
    if (!InArea(nx, ny))
        return;
    sim->DrawPartLine(x, y, nx, ny, PT_PLSM);
    Particle &self = sim->parts[i];
    // Life 20 keeps new sparks out of the resting electrode. It also makes the neighbour pass that
    // follows in this step do nothing, since that needs a life of 3 or less, or 5 with ETRD.
    self.life = 20;
    if (Becomes(sim, i, x, y, PT_ETRD))
        self.ctype = 0;
    // The type first: an idle electrode that stops being one leaves the idle count.
    if (!Becomes(sim, n, nx, ny, PT_SPRK))
        return;
    // Starting at 9 lets the spark run down to 5, the value by which Transfer knows an electrode
    // that received an arc. An electrode sparked by a conductor starts at 4 and never meets that
    // test.
    target.life = 9;
    target.ctype = PT_ETRD;
}

// Noble gas flashes into plasma at the spark's last frame.
void IgniteNobleGas(Simulation *sim, int i, int x, int y)
{
    Particle &self = sim->parts[i];
    self.life = 50 + RandomInt() % 150;
    if (!Becomes(sim, i, x, y, PT_PLSM))
        return;
    self.ctype = PT_NBLE;
    // Has to be tested before the temperature is overwritten with 3500 below, or the flag could
    // never be set.
    if (self.temp > 5273.15f)
        self.tmp |= 0x4;
    self.temp = 3500.0f;
    sim->pressure[y / CELL][x / CELL] += 1.0f;
}

// A charged TESC coil throws lightning into empty pixels around it.
void DischargeCoil(Simulation *sim, int i, int x, int y)
{
    Particle &self = sim->parts[i];
    if (self.tmp > 300)
        self.tmp = 300;
    for (int k = -1; k <= 1; k++)
    {
        // Upper, level and lower try: the pixel looked at, where the bolt starts, its
        // vertical sign.
        const int tries[3][5] = {
            {x + k, y - 1, x + 2 * k, y - 2, 1},
            {x + k, y, x + 2 * k, y, 0},
            {x + k, y + 1, x + 2 * k, y + 2, -1},
        };
        for (int t = 0; t < 3; t++)
        {
            if (t == 1 && k == 0)
                continue;
            const int *tr = tries[t];
            // A charge of 4 or less never fires, and the odds of one try fall as the charge grows:
            // one in 26 at tmp 20, one in 4506 at the cap of 300. A bolt does not use up tmp, so
            // one call can throw several.
            if (sim->pmap[tr[1]][tr[0]] || self.tmp <= 4 || RandomInt() % (self.tmp * self.tmp / 20 + 6) != 0)
                continue;
            const int n = sim->CreatePart(-1, tr[2], tr[3], PT_LIGH);
            if (n < 0)
                continue;
            Particle &bolt = sim->parts[n];
            // At tmp 30 this gives 4 to 7. At tmp 300 it is 0 to 21 plus 42, so the limit of 60
            // cuts the top of the range.
            bolt.life = RandomInt() % (self.tmp / 15 + 2) + self.tmp / 7;
            if (bolt.life > 60)
                bolt.life = 60;
            bolt.tmp2 = 1;
            bolt.temp = float(bolt.life * self.tmp) * 0.4f;
            bolt.tmp = int(std::atan2(double(tr[4]), double(k)) * 114.59155902616465);
            // Each bolt costs the coil a fifth of its temperature and 2 more per unit of tmp: 1000
            // at tmp 100 falls to 600.
            self.temp = self.temp - 0.2f * self.temp - 2.0f * float(self.tmp);
            float &pressure = sim->pressure[y / CELL][x / CELL];
            // Moves the pressure half a unit towards zero from either side without crossing it:
            // -2.0 becomes -1.5 and 0.3 becomes 0.
            pressure = std::fabs(pressure) <= 0.5f ? 0.0f : pressure - std::copysign(0.5f, pressure);
        }
    }
}

// A spark in iron splits the water touching it.
void Electrolyse(Simulation *sim, int x, int y)
{
    static constexpr int offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                          {0, 1},   {1, -1}, {1, 0},  {1, 1}};
    for (const auto &o : offsets)
    {
        const int nx = x + o[0];
        const int ny = y + o[1];
        const int r = sim->pmap[ny][nx];
        if (!IsAnyOf(TYP(r), {PT_SLTW, PT_DSTW, PT_WATR}))
            continue;
        // One roll decides for both gases: 0 gives O2, 1 and 2 give H2, and the other 97 values
        // leave the water as it is.
        const int roll = RandomInt() % 100;
        if (roll == 0)
            sim->ChangePartType(ID(r), nx, ny, PT_O2);
        else if (roll < 3)
            sim->ChangePartType(ID(r), nx, ny, PT_H2);
    }
}

// The answer for a pair of types. It does not mean that a spark passes yet: the lives of both
// particles are tested afterwards, in SparkNeighbours and Transfer.
enum class Conduction
{
    Next,     // nothing for this neighbour
    Water,    // the water check
    Transfer, // the neighbour takes the spark
    Flood,    // the instant conductor floods
};

// The pair rules of a spark on conductor ct meeting neighbour q of type rt.
Conduction ConductionRule(const Simulation *sim, const Particle &self, int ct, int rt, const Particle &q,
                          int qx, int qy)
{
    // Like conducts to like before any other rule is asked. INST and QRTZ are kept out because
    // INST fills by flooding and QRTZ needs cold or pressure even from its own kind.
    if (ct == rt && rt != PT_INST && rt != PT_QRTZ)
        return Conduction::Water;
    // The spark's own conductor is asked first and can settle the pair alone. Only conductors
    // without a case here, and SWCH for partners it does not refuse, get as far as the rules for
    // the receiver.
    switch (ct)
    {
    case PT_SWCH:
        if (IsAnyOf(rt, {PT_PSCN, PT_NSCN, PT_WATR, PT_NTCT, PT_SLTW, PT_INWR, PT_PTCT}))
            return Conduction::Next;
        break;
    // PTCT and NTCT mirror each other around 373: a PTCT spark enters NSCN only below it, an NTCT
    // spark only above it, and at exactly 373 neither does. PSCN takes both at any temperature.
    case PT_PTCT:
        return rt == PT_PSCN || (rt == PT_NSCN && self.temp < 373.0f) ? Conduction::Transfer
                                                                      : Conduction::Next;
    case PT_NTCT:
        return rt == PT_PSCN || (rt == PT_NSCN && self.temp > 373.0f) ? Conduction::Transfer
                                                                      : Conduction::Next;
    case PT_ETRD:
        if (IsAnyOf(rt, {PT_BMTL, PT_METL, PT_LRBD, PT_BRMT, PT_PSCN, PT_RBDM}))
            return Conduction::Water;
        return rt == PT_NSCN ? Conduction::Transfer : Conduction::Next;
    case PT_INWR:
        return rt == PT_PSCN || rt == PT_NSCN ? Conduction::Water : Conduction::Next;
    case PT_INST:
        return rt == PT_NSCN ? Conduction::Transfer : Conduction::Next;
    default:
        break;
    }
    switch (rt)
    {
    case PT_NBLE:
        return self.tmp & 0x1 ? Conduction::Next : Conduction::Transfer;
    case PT_INST:
        return ct == PT_PSCN ? Conduction::Flood : Conduction::Next;
    case PT_QRTZ:
        if (IsAnyOf(ct, {PT_METL, PT_NSCN, PT_QRTZ, PT_PSCN}) &&
            (q.temp < 173.15f || sim->pressure[qy / CELL][qx / CELL] > 8.0f))
            return Conduction::Transfer;
        return Conduction::Next;
    case PT_INWR:
        return ct == PT_PSCN || ct == PT_NSCN ? Conduction::Transfer : Conduction::Next;
    // When receiving, the neighbour's own temperature counts. At 300 a spark from PSCN enters PTCT
    // but not NTCT, while one from NSCN enters both.
    case PT_NTCT:
        return ct == PT_NSCN || (ct == PT_PSCN && q.temp > 373.0f) ? Conduction::Transfer : Conduction::Next;
    case PT_PTCT:
        return ct == PT_NSCN || (ct == PT_PSCN && q.temp < 373.0f) ? Conduction::Transfer : Conduction::Next;
    case PT_PSCN:
        return ct == PT_NSCN ? Conduction::Next : Conduction::Transfer;
    default:
        return Conduction::Water;
    }
}

// Turns neighbour q, a conductor of type rt, into a spark.
void Spark(Simulation *sim, int q, int qx, int qy, int rt)
{
    // The type first: an idle electrode that stops being one leaves the idle count.
    if (!Becomes(sim, q, qx, qy, PT_SPRK))
        return;
    sim->parts[q].life = 4;
    sim->parts[q].ctype = rt;
}

// The spark's life decides whether it passes: at 3 or less from any conductor, at 5 only from an
// electrode. A target whose life is not 0 takes nothing.
void Transfer(Simulation *sim, int i, int x, int y, int ct, int q, int qx, int qy, int rt)
{
    Particle &self = sim->parts[i];
    Particle &target = sim->parts[q];
    if (target.life != 0)
        return;
    if (self.life <= 3)
    {
        Spark(sim, q, qx, qy, rt);
        // Spark may have removed the target, so its type is tested before it is heated. Repeated
        // sparks add 10 each until the target reaches 663, so this heating ends below 673.
        if (target.type && target.temp < 663.0f && !sim->legacyEnable &&
            IsAnyOf(rt, {PT_BMTL, PT_METL, PT_PSCN, PT_BRMT, PT_ETRD, PT_NSCN, PT_IRON, PT_NBLE}))
            target.temp += 10.0f;
    }
    else if (ct == PT_ETRD && self.life == 5)
    {
        // An electrode that received an arc hands the spark on and rests.
        self.life = 20;
        // With life now 20, the remaining neighbours of this pass meet neither life test, so the
        // arc is handed to one neighbour only.
        if (!Becomes(sim, i, x, y, PT_ETRD))
            return;
        self.ctype = 0;
        Spark(sim, q, qx, qy, rt);
    }
}

// The rules that a neighbour's type applies before conduction: false ends the work on
// this neighbour.
bool PreRule(Simulation *sim, const Particle &self, int ct, int rx, int ry, int q, int qx, int qy, int rt,
             bool blocked)
{
    Particle &target = sim->parts[q];
    switch (rt)
    {
    case PT_SPRK:
        // A neighbour that is already a spark is never sparked again. The two effects below are
        // all that reaches it: NSCN turns a sparked switch back, and METL heats a sparked NTCT or
        // PTCT.
        if (blocked || self.life > 3)
            return false;
        if (target.ctype == PT_SWCH && ct == PT_NSCN)
        {
            if (Becomes(sim, q, qx, qy, PT_SWCH))
            {
                target.ctype = 0;
                target.life = 9;
            }
        }
        else if ((target.ctype == PT_NTCT || target.ctype == PT_PTCT) && ct == PT_METL)
            target.temp = 473.0f;
        return false;
    case PT_NTCT:
    case PT_PTCT:
    case PT_INWR:
        if (blocked)
            return false;
        if (ct == PT_METL && self.life <= 3)
        {
            // 473 is above the 373 threshold in ConductionRule, so a spark in METL opens NTCT and
            // closes PTCT for a later spark from PSCN.
            target.temp = 473.0f;
            if (rt != PT_INWR)
                return false;
        }
        return true;
    case PT_LCRY:
        // LCRY reacts only within the 3 × 3 block, and insulation does not stop it. PSCN moves tmp
        // from 0 to 2 and NSCN from 3 to 1; other values of tmp stay as they are.
        if (std::abs(rx) <= 1 && std::abs(ry) <= 1 && self.life <= 3)
        {
            if (ct == PT_PSCN && target.tmp == 0)
                target.tmp = 2;
            if (ct == PT_NSCN && target.tmp == 3)
                target.tmp = 1;
        }
        return false;
    case PT_SWCH:
        if (blocked)
            return false;
        if (self.life <= 3)
        {
            // PSCN leaves the switch at 10 or more and NSCN at 9. As neither is 0, Transfer then
            // refuses this switch in the same pass.
            if (ct == PT_PSCN && target.life <= 9)
                target.life = 10;
            else if (ct == PT_NSCN)
            {
                target.ctype = 0;
                target.life = 9;
            }
        }
        return true;
    case PT_HSWC:
    case PT_PUMP:
    case PT_PBCN:
    case PT_GPMP:
        if (self.life <= 3)
        {
            // NSCN only lowers the life: a device already down to 5 is not lifted back to 9.
            if (ct == PT_PSCN)
                target.life = 10;
            else if (ct == PT_NSCN && target.life > 9)
                target.life = 9;
        }
        return false;
    case PT_EMP:
        // The 220 set below closes this test, so the sparks that follow cannot trigger the same
        // particle until its life is back at 0.
        if (target.life == 0 && self.life >= 1 && self.life <= 3)
        {
            sim->empTrigger++;
            sim->empFlash = std::min(sim->empFlash + 3, 40);
            target.life = 220;
        }
        return false;
    case PT_PPIP:
        // Tested for exactly 3 rather than 3 or less, so that a spark triggers the pipe at one
        // value of its life and not at each of the last three.
        if (!blocked && self.life == 3 && IsAnyOf(ct, {PT_PSCN, PT_NSCN, PT_INST}))
            Element_PPIP::FloodTrigger(sim, qx, qy, ct);
        return false;
    default:
        return !blocked;
    }
}

// Offers the spark to every particle of the 5 × 5 block around it.
void SparkNeighbours(Simulation *sim, int i, int x, int y, int ct)
{
    const Particle &self = sim->parts[i];
    for (int rx = -2; rx <= 2; rx++)
        for (int ry = -2; ry <= 2; ry++)
        {
            if (!rx && !ry)
                continue;
            const int qx = x + rx;
            const int qy = y + ry;
            // pmap is read without a range test, so the spark must lie at least two pixels inside
            // the area on every side.
            const int r = sim->pmap[qy][qx];
            if (!r)
                continue;
            const int q = ID(r);
            const int rt = TYP(r);
            const bool blocked = sim->TypeBetween(i, q, PT_INSL) == PT_INSL;
            // Comes before the tests for conduction and distance because some materials react to a
            // spark without conducting it. These reactions therefore also reach the corners that
            // are cut off below.
            if (!PreRule(sim, self, ct, rx, ry, q, qx, qy, rt, blocked))
                continue;
            if (!Conducts(sim, rt))
                continue;
            // Drops just the four corners of the block: (2, 2) sums to 4, while (2, 1) sums to 3
            // and stays. With a switch at either end the corners count too.
            if (std::abs(rx) + std::abs(ry) > 3 && ct != PT_SWCH && rt != PT_SWCH)
                continue;
            Particle &target = sim->parts[q];
            Conduction rule = ConductionRule(sim, self, ct, rt, target, qx, qy);
            if (rule == Conduction::Water)
            {
                if (rt == PT_WATR || rt == PT_SLTW)
                {
                    // Water takes the spark at life 2, later than the 3 of other conductors, and
                    // its own sparks start at 6 or 5 instead of 4, so current crosses it more
                    // slowly.
                    if (target.life == 0 && self.life <= 2 && Becomes(sim, q, qx, qy, PT_SPRK))
                    {
                        target.life = rt == PT_WATR ? 6 : 5;
                        target.ctype = rt;
                    }
                    continue;
                }
                rule = rt == PT_INST ? Conduction::Flood : Conduction::Transfer;
            }
            if (rule == Conduction::Flood)
            {
                if (target.life == 0 && self.life <= 3)
                    sim->FloodInstantConductor(qx, qy, PT_SPRK, PT_INST);
            }
            else if (rule == Conduction::Transfer)
            {
                Transfer(sim, i, x, y, ct, q, qx, qy, rt);
                if (!self.type)
                    return; // handing the spark on removed it: electrodes are disabled
            }
        }
}
} // namespace

int Element_SPRK::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    int ct = parts[i].ctype;
    Element_FIRE::BurnUpdate(sim, i, x, y, emptyNeighbourCount, unlikeNeighbourCount, parts, pmap);
    // Read after BurnUpdate, so that a change made there counts in this step.
    const int life = parts[i].life;
    if (life < 1)
    {
        EndSpark(sim, i, x, y, ct);
        return 0;
    }
    switch (ct)
    {
    case PT_ETRD:
        // An electrode tries its arc at life 1. If no arc forms, the type is unchanged and it
        // sparks its neighbours below like other conductors; after an arc, ct 0 keeps the
        // electrode rules out of that pass.
        if (life == 1)
        {
            const int before = parts[i].type;
            ArcToElectrode(sim, i, x, y);
            if (!parts[i].type)
                return 1;
            if (parts[i].type != before)
                ct = 0;
        }
        break;
    case PT_NTCT:
    case PT_PTCT:
        Element_NTCT::Update(sim, i, x, y, emptyNeighbourCount, unlikeNeighbourCount, parts, pmap);
        break;
    case PT_SPRK:
        sim->KillPart(i);
        return 1;
    case PT_NBLE:
        // A flash sets the life to at least 50, so the neighbour pass below then hands nothing on.
        // With the lowest bit of tmp set the gas conducts without flashing.
        if (life == 1 && !(parts[i].tmp & 0x1))
        {
            IgniteNobleGas(sim, i, x, y);
            if (!parts[i].type)
                return 1;
        }
        break;
    case PT_TESC:
        DischargeCoil(sim, i, x, y);
        break;
    case PT_TUNG:
        // Adds -4 to 15, on average 5.5, so the heating is uneven and can end just short of 15
        // above the limit.
        if (parts[i].temp < 3595.0f)
            parts[i].temp += float(RandomInt() % 20 - 4);
        break;
    case PT_IRON:
        Electrolyse(sim, x, y);
        break;
    default:
        break;
    }
    SparkNeighbours(sim, i, x, y, ct);
    return 0;
}

// If the colours come in as 0xFFFF80, the glow is 127, 127, 64. The fire mode is added to the
// pixel mode already chosen instead of replacing it.
int Element_SPRK::Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                           int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                           int *fireB)
{
    *fireA = 60;
    *fireR = *colourR / 2;
    *fireG = *colourG / 2;
    *fireB = *colourB / 2;
    *pixelMode |= FIRE_SPARK;
    return 1;
}
