/*
 * Fires rays from an emitter when a spark of life 3 touches it. Update takes the direction away
 * from the spark and hands it to Ray, or to EraseRay if the spark's ctype is PSCN. Both walk pixel
 * by pixel until something stops them or they leave the area, filling gaps with BRAY. State
 * gathered on the way, such as black decoration from the last FILT, applies to the points beyond
 * it.
 */
#include "simulation/elements/Element_ARAY.h"

#include "common/FloatConversion.h"
#include "simulation/MenuSection.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_FILT.h"

Element_ARAY::Element_ARAY()
{
    Identifier = "DEFAULT_PT_ARAY";
    Name = "ARAY";
    Colour = 0xFFBB00;
    MenuVisible = 1;
    MenuSection = SC_ELEC;
    Enabled = 1;

    AirLoss = 0.9f;
    Loss = 0.0f;

    Hardness = 1;
    Weight = 100;
    Temperature = 295.15f;
    HeatConduct = 0;

    Description = "Ray Emitter. Rays create points when they collide.";
    Properties = TYPE_SOLID | PROP_LIFE_DEC;

    Element::Update = &Element_ARAY::Update;
}

namespace
{
constexpr unsigned BlackDecoration = 0xFF000000u;

// What every ray passes: insulated wire, wireless, emitters, insulated-wire sparks and
// switches that are on.
bool RayPasses(int type, const Particle &p)
{
    return type == PT_INWR || type == PT_WIFI || type == PT_ARAY || (type == PT_SPRK && p.ctype == PT_INWR) ||
           (type == PT_SWCH && p.life >= 10);
}

// Only ever sets the decoration. A ray that is not black leaves a point's existing colour alone.
void Blacken(Particle &p, bool black)
{
    if (black)
        p.dcolour = BlackDecoration;
}

// A STOR hit by a ray lets its particle out into the first free pixel of the rows
// below, level and above, each tried at its column, right and left.
void ReleaseStored(Simulation *sim, Particle &store, int x, int y)
{
    const int type = store.tmp;
    if (type > 0 && type < PT_NUM)
    {
        for (int ry : {1, 0, -1})
            for (int rx : {0, 1, -1})
            {
                // A negative result means the pixel could not take the particle, so the next one
                // is tried. The particle's own pixel offset (0, 0) is part of the search, after
                // the row below.
                const int n = sim->CreatePart(-1, x + rx, y + ry, type);
                if (n < 0)
                    continue;
                Particle &p = sim->parts[n];
                // The stored particle's fields are packed into the STOR: tmp holds the type, tmp2
                // the life, pavg0 the tmp and pavg1 the ctype. Clearing tmp afterwards marks the
                // STOR empty, so the next ray cannot release a second copy.
                p.temp = store.temp;
                p.life = store.tmp2;
                // A fighter keeps the record its creation gave it.
                if (type != PT_FIGH)
                    p.tmp = TruncateToInt(store.pavg0);
                p.ctype = TruncateToInt(store.pavg1);
                store.life = 10;
                store.tmp = 0;
                return;
            }
    }
    // Nowhere to go: the STOR keeps its particle.
    store.life = 10;
}

// A normal ray from the emitter i at (x, y) along (dx, dy).
void Ray(Simulation *sim, int i, int x, int y, int dx, int dy, bool passConductors)
{
    // The wavelengths start at 0 and change at filters; k counts pixels from the emitter, with 1
    // for the adjacent one.
    int colour = 0;
    bool black = false;
    for (int k = 1, nx = x + dx, ny = y + dy; InArea(nx, ny); k++, nx += dx, ny += dy)
    {
        const int r = sim->pmap[ny][nx];
        if (!r)
        {
            const int n = sim->CreatePart(-1, nx, ny, PT_BRAY);
            if (n >= 0)
            {
                Particle &point = sim->parts[n];
                point.ctype = colour;
                point.temp = sim->parts[i].temp;
                Blacken(point, black);
            }
            continue;
        }
        const int rt = TYP(r);
        Particle &q = sim->parts[ID(r)];
        if (rt == PT_BRAY)
        {
            Blacken(q, black);
            // A point with tmp 1 is already a collision point: its life is renewed and the ray
            // goes on. A plain point with tmp 0 becomes one and stops the ray. Other values, such
            // as the 2 set by EraseRay, stop it unchanged apart from the decoration.
            if (q.tmp == 1)
            {
                q.life = 1020;
                continue;
            }
            // Rays meeting leave a collision point, except right at the emitter.
            if (q.tmp == 0 && k != 1)
            {
                q.life = 1020;
                q.tmp = 1;
                if (!q.ctype)
                    q.ctype = colour;
            }
            return;
        }
        if (rt == PT_FILT)
        {
            // Mode 6 leaves the ray's colour as it is. In other modes a mask of 0 means no light
            // is left, so the ray ends here.
            if (q.tmp != 6)
            {
                colour = Element_FILT::WavelengthMask(q, colour);
                if (!colour)
                    return;
            }
            // Assigned rather than accumulated, so a later filter without black decoration
            // switches blackening off again.
            black = q.dcolour == BlackDecoration;
            q.life = 4;
            continue;
        }
        if (rt == PT_STOR)
        {
            if (q.tmp == 0)
                q.life = 10;
            else
                ReleaseStored(sim, q, nx, ny);
            continue;
        }
        if (RayPasses(rt, q))
            continue;
        // An obstacle right beside the emitter is not sparked by the ray.
        if (k != 1)
            sim->CreatePart(-1, nx, ny, PT_SPRK);
        // The pixel is read again because CreatePart may just have put a spark there. The ray
        // continues only when fired by INST and when the spark's ctype is a conductor, so it can
        // spark a whole row of metal. The range check on ct must come before it indexes elements.
        const int now = sim->pmap[ny][nx];
        const int ct = sim->parts[ID(now)].ctype;
        if (!passConductors || TYP(now) != PT_SPRK || ct < 0 || ct >= PT_NUM ||
            !(sim->elements[ct].Properties & PROP_CONDUCTS))
            return;
    }
}

// A PSCN-fired ray: turns ray points into erasing points and empties STOR on its way.
void EraseRay(Simulation *sim, int i, int x, int y, int dx, int dy)
{
    bool black = false;
    for (int nx = x + dx, ny = y + dy; InArea(nx, ny); nx += dx, ny += dy)
    {
        const int r = sim->pmap[ny][nx];
        if (!r)
        {
            const int n = sim->CreatePart(-1, nx, ny, PT_BRAY);
            if (n >= 0)
            {
                Particle &point = sim->parts[n];
                // Mark 2 makes this an erasing point. It gets life 2, while a point that was
                // already there gets life 1 below.
                point.tmp = 2;
                point.life = 2;
                point.temp = sim->parts[i].temp;
                Blacken(point, black);
            }
            continue;
        }
        const int rt = TYP(r);
        Particle &q = sim->parts[ID(r)];
        if (rt == PT_BRAY)
        {
            q.tmp = 2;
            q.life = 1;
            Blacken(q, black);
        }
        else if (rt == PT_STOR)
        {
            q.tmp = 0;
            q.life = 0;
        }
        else if (rt == PT_FILT)
        {
            black = q.dcolour == BlackDecoration;
            q.life = 2;
        }
        else if (!RayPasses(rt, q))
            return;
    }
}
} // namespace

int Element_ARAY::Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                         int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES])
{
    // Nothing fires until life has run down to 0, which PROP_LIFE_DEC takes care of.
    if (parts[i].life)
        return 0;
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++)
        {
            if (!dx && !dy)
                continue;
            const int r = pmap[y + dy][x + dx];
            // Testing for one exact life value limits firing to one moment of a spark's countdown.
            if (TYP(r) != PT_SPRK || parts[ID(r)].life != 3)
                continue;
            const int ct = parts[ID(r)].ctype;
            // The signs are flipped to shoot away from the spark: one at (-1, 0) fires towards (1,
            // 0). Several sparks fire several rays in the same update.
            if (ct == PT_PSCN)
                EraseRay(sim, i, x, y, -dx, -dy);
            else
                Ray(sim, i, x, y, -dx, -dy, ct == PT_INST);
        }
    return 0;
}
