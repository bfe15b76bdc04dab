// One frame drawn in bands of rows side by side, or in one band on the calling thread.
// Each band walks the particles in slot order and writes only its own rows, so every
// pixel sees the same writes in the same order whatever the band count, and the picture
// is the same byte for byte. One walk decides how each particle is drawn (a plain pixel
// of a flat type, its type's look, or a look of its own); what follows from the decision
// is the walk's sink: in bands it leaves entries in lists, in one band it draws at once.
//
// A banded frame goes in stages, all threads meeting between them:
//   1. each thread takes an equal range of slots and leaves, for every band, the
//      entries of the particles that may draw there;
//   2. the calling thread works out the looks left open in slot order, as the graphics
//      functions, the graphics cache and the random stream need;
//   3. each band draws air, the gravity field, walls, grid and particles, and keeps
//      its trail;
//   4. each band draws the fire of the cells that spread into it, the pulse flash and
//      the gravity zones (after every band has finished with the fire cells);
//   5. the calling thread alone fades the fire and draws the signs, then the bands add
//      the gravity lensing, which reads the whole warp frame.
// A frame of one band skips stages 1 and 2: its particle pass walks the slots after the
// grid, working out each look and drawing each particle as it meets it.
// No stage may throw: a thread that unwound would leave the others waiting at a meeting.
#include <algorithm>
#include <cstring>
#include <new>

#include "common/FloatConversion.h"
#include "graphics/ParticleShown.h"
#include "graphics/Renderer.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
constexpr std::uint32_t KIND_MASK = 3u << 30;
constexpr std::uint32_t KIND_FLAT = 0;        // value: the colour
constexpr std::uint32_t KIND_TYPED = 1u << 30;  // value: the slot; its type's look
constexpr std::uint32_t KIND_WORKED = 2u << 30; // value: the index of its worked-out look
constexpr std::uint32_t PIXEL_MASK = ~KIND_MASK;

// What a cell row costs besides its particles, and what a particle drawn as more than one
// pixel costs, in plain pixels' worth: about the pixels its look covers.
constexpr int ROW_BASE_WEIGHT = 256;
constexpr int WORKED_WEIGHT = 32;

constexpr int WeightOfReach(int reach)
{
    return reach > 5 ? WORKED_WEIGHT : 1 + 2 * reach * reach;
}

// Whether a type's graphics read its particle alone: the element says so of its
// function, and a script's (scriptDraws), which runs Lua and may do anything, never does.
bool GraphicsKeepToTheParticle(const Simulation &sim, int type, bool scriptDraws)
{
    return !sim.elements[type].GraphicsUseRendererState && !scriptDraws;
}
} // namespace

// A script's graphics function runs Lua, which only the calling thread may enter, and
// may change particles while they are drawn: such frames are drawn in one band.
bool Renderer::Banded() const
{
    if (!simulation)
        return false;
    for (int t = 0; t < PT_NUM; t++)
        if (ScriptDraws(t))
            return false;
    return true;
}

// How many bands a frame is drawn in: the count tests force, or one a drawing thread
// when the frame has work enough for them (many particles, or the lensing, which reads
// and writes every pixel), and no more than the pool has workers for.
int Renderer::BandsOfFrame() noexcept
{
    if (!Banded())
        return 1;
    if (forcedBands > 0)
        return workers.Ready(forcedBands);
    const bool fewParticles = SlotsToDraw() < fewestParticlesInBands;
    if (fewParticles && !(displayMode & DISPLAY_WARP))
        return 1;
    return workers.Ready(drawingThreads);
}

void Renderer::RenderSimulation()
{
    int count = BandsOfFrame();
    // One band keeps no lists; bands without room for theirs are drawn as one.
    if (count > 1 && !ReserveBandLists(count))
        count = 1;
    SetBands(count);
    PrepareTypeLooks();
    Pixel *const kept = frame;
    const bool warp = displayMode & DISPLAY_WARP;
    if (warp)
        frame = warpFrame;
    auto step = [this, kept, warp](int index) noexcept
    {
        const Band &band = bands[index];
        if (bandCount > 1)
        {
            SortParticles(index);
            workers.Meet();
            if (index == 0)
                WorkOutLooks();
        }
        if (displayMode & DISPLAY_PERS)
        {
            const int end = std::min(band.bottom, YRES);
            if (end > band.top)
                std::memcpy(kept + band.top * WINDOWW, persistentFrame + band.top * WINDOWW,
                            sizeof(Pixel) * WINDOWW * size_t(end - band.top));
        }
        if (warp)
            std::memset(warpFrame + band.top * WINDOWW, 0, sizeof(Pixel) * WINDOWW * size_t(band.bottom - band.top));
        workers.Meet();
        DrawBandBeforeFire(index);
        workers.Meet();
        DrawBandFromFire(band);
    };
    workers.Run(bandCount, step);
    // The signs' texts are worked out with strings that may fail to allocate, so they are
    // drawn here, with no worker running.
    if (renderMode & FIREMODE)
        FadeFire();
    DrawSigns();
    frame = kept;
    if (!warp)
        return;
    auto lensing = [this](int index) noexcept { RenderGravityLensing(bands[index], warpFrame); };
    workers.Run(bandCount, lensing);
}

// Room in every list for the most a frame of this many slots can leave there, made before
// the workers start, so that the sorting never allocates; false when there is no room to
// be had.
bool Renderer::ReserveBandLists(int parts) noexcept
{
    const int count = SlotsToDraw();
    try
    {
        for (int range = 0; range < parts; range++)
        {
            const size_t most = size_t((long long)count * (range + 1) / parts - (long long)count * range / parts);
            // Growing by half again at least, so a count that rises a little each frame
            // does not allocate each frame.
            auto grow = [most](auto &list)
            {
                if (list.capacity() < most)
                {
                    list.clear();
                    list.reserve(std::max(most, list.capacity() + list.capacity() / 2));
                }
            };
            for (int b = 0; b < parts; b++)
                grow(rangeLists[range].bandEntries[b]);
            grow(rangeLists[range].workedLooks);
        }
    }
    catch (const std::bad_alloc &)
    {
        return false;
    }
    return true;
}

std::vector<int> Renderer::BandTops() const
{
    std::vector<int> tops;
    for (int b = 0; b < bandCount; b++)
        tops.push_back(bands[b].top);
    return tops;
}

std::size_t Renderer::BandListRoom() const noexcept
{
    std::size_t room = 0;
    for (int range = 0; range < DrawingWorkers::MAX_PARTS; range++)
    {
        for (const std::vector<BandEntry> &entries : rangeLists[range].bandEntries)
            room += entries.capacity();
        room += rangeLists[range].workedLooks.capacity();
    }
    return room;
}

int Renderer::SlotsToDraw() const
{
    if (!simulation)
        return 0;
    const Simulation &sim = *simulation;
    return (sim.highestLiveIndex < NPART ? sim.highestLiveIndex : NPART - 1) + 1;
}

// Band edges on cell rows, placed so that each band holds about as many particles as the
// others did in the last frame.
void Renderer::SetBands(int count)
{
    bandCount = count;
    long long total = 0;
    for (int cy = 0; cy < YCELLS; cy++)
        total += bandRowWeight[cy] + ROW_BASE_WEIGHT;
    long long sum = 0;
    int cy = 0;
    bands[0].top = 0;
    for (int b = 1; b < bandCount; b++)
    {
        const long long target = total * b / bandCount;
        while (cy < YCELLS && sum + bandRowWeight[cy] + ROW_BASE_WEIGHT <= target)
            sum += bandRowWeight[cy++] + ROW_BASE_WEIGHT;
        bands[b - 1].bottom = bands[b].top = cy * CELL;
    }
    bands[bandCount - 1].bottom = WINDOWH;
    for (int b = 0; b < bandCount; b++)
        for (int row = bands[b].top / CELL; row < YCELLS && row * CELL < bands[b].bottom; row++)
            bandOfCellRow[row] = (unsigned char)b;
}

// The one walk over slots begin .. end − 1, in slot order. For each particle drawn it
// decides how the particle is drawn and hands that to the sink:
//   sink.Flat(nx, ny, colour)        a plain pixel of a flat type;
//   sink.Typed(i, nx, ny, typeLook)  its type's look of this frame;
//   sink.Own(part, i, nx, ny)        a look of its own, to be worked out; the sink answers
//                                    the weight of what it leaves to draw.
// WEIGHED, it adds each particle's weight to its cell row, for the next frame's band
// edges; otherwise the rows are left unweighed.
template <bool WEIGHED, class Sink> void Renderer::WalkParticles(int begin, int end, int *weights, Sink &sink)
{
    std::fill(weights, weights + YCELLS, 0);
    Simulation &sim = *simulation;
    for (int i = begin; i < end; i++)
    {
        Particle &part = sim.parts[i];
        int nx, ny;
        if (!ParticleShown(sim, part, nx, ny))
            continue;
        const int t = part.type;
        const bool undecorated = !decorationsEnabled || !(part.dcolour >> 24);
        const TypeDrawing drawing = undecorated ? frameDrawing[t] : TypeDrawing::OWN_LOOK;
        int weight;
        if (drawing == TypeDrawing::FLAT)
        {
            sink.Flat(nx, ny, frameLooks[t].colour);
            weight = 1;
        }
        else if (drawing == TypeDrawing::TYPE_LOOK)
        {
            const TypeLook &typeLook = frameLooks[t];
            sink.Typed(i, nx, ny, typeLook);
            weight = WeightOfReach(typeLook.reach);
        }
        else
            weight = sink.Own(part, i, nx, ny);
        if constexpr (WEIGHED)
            weights[ny / CELL] += weight;
    }
}

// One slot range's entries for every band. The looks worked out here are those of types
// cached before the frame, or of graphics functions that read their particle alone,
// which the walk in slot order would work out to the same values; the others are left
// open for the calling thread.
void Renderer::SortParticles(int range)
{
    struct Lists
    {
        Renderer &ren;
        std::vector<BandEntry> *entries;
        std::vector<WorkedLook> &worked;

        static std::uint32_t At(int nx, int ny) { return std::uint32_t(ny * WINDOWW + nx); }

        // Entries for every band the drawing may reach, reach rows from its pixel.
        void InBandsReached(int ny, int reach, BandEntry entry)
        {
            for (int b = 0; b < ren.bandCount; b++)
                if (ren.bands[b].top <= ny + reach && ren.bands[b].bottom > ny - reach)
                    entries[b].push_back(entry);
        }
        void Flat(int nx, int ny, Pixel colour)
        {
            entries[ren.bandOfCellRow[ny / CELL]].push_back({KIND_FLAT | At(nx, ny), colour});
        }
        void Typed(int i, int nx, int ny, const TypeLook &typeLook)
        {
            InBandsReached(ny, typeLook.reach, {KIND_TYPED | At(nx, ny), std::uint32_t(i)});
        }
        int Own(Particle &part, int i, int nx, int ny)
        {
            // A look that reads the particle and changes nothing is worked out here,
            // unless it takes draws of the random stream: the type's graphics were
            // cached, or its graphics function keeps to its particle and would not
            // fill the cache.
            const int t = part.type;
            const std::uint32_t index = std::uint32_t(worked.size());
            const bool cachedBefore = ren.graphicsCache[t].ready;
            if (cachedBefore || GraphicsKeepToTheParticle(*ren.simulation, t, ren.ScriptDraws(t)))
            {
                ParticleLook look;
                const bool cached = ren.LookOfParticle(part, i, nx, ny, look, false);
                const int mode = look.pixelMode;
                if ((cachedBefore || !cached) && !(mode & (PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE)))
                {
                    if (mode == PMODE_FLAT && look.fireA == 0)
                    {
                        Flat(nx, ny, PixRGB(look.colourR, look.colourG, look.colourB));
                        return 1;
                    }
                    const int reach = ReachOf(mode);
                    worked.push_back({i, At(nx, ny), look, {}, false, reach});
                    InBandsReached(ny, reach, {KIND_WORKED | At(nx, ny), index});
                    return WeightOfReach(reach);
                }
            }
            worked.push_back({i, At(nx, ny), {}, {}, true, WINDOWH});
            InBandsReached(ny, WINDOWH, {KIND_WORKED | At(nx, ny), index});
            return WORKED_WEIGHT;
        }
    };
    Lists lists{*this, rangeLists[range].bandEntries, rangeLists[range].workedLooks};
    for (int b = 0; b < bandCount; b++)
        lists.entries[b].clear();
    lists.worked.clear();
    int *weights = rangeLists[range].rowWeight;
    if (!simulation)
    {
        std::fill(weights, weights + YCELLS, 0);
        return;
    }
    const int count = SlotsToDraw();
    const int begin = int((long long)count * range / bandCount);
    const int end = int((long long)count * (range + 1) / bandCount);
    WalkParticles<true>(begin, end, weights, lists);
}

// Whether an undecorated particle's look depends on its type alone: cached graphics, no
// hot glow, the default colours.
bool Renderer::TypeLookKeepable(int t) const
{
    return colourMode == COLOUR_DEFAULT && graphicsCache[t].ready &&
           !(simulation->elements[t].Properties & PROP_HOT_GLOW);
}

// One look of its own and its draws, with the type look, the graphics cache and the
// random stream as the walk in slot order has left them; an undecorated particle's look
// becomes its type's where it may. Inline: it runs for most particles of some frames.
inline void Renderer::WorkOutLook(Particle &part, int i, int nx, int ny, ParticleLook &look, ParticleDraws &draws)
{
    const int t = part.type;
    const bool undecorated = !decorationsEnabled || !(part.dcolour >> 24);
    if (undecorated && frameLookReady[t])
        look = frameLooks[t].look;
    else
    {
        LookOfParticle(part, i, nx, ny, look);
        if (undecorated && TypeLookKeepable(t))
            KeepTypeLook(t, look);
    }
    // Most looks take no draws; the test here spares them the call.
    draws = look.pixelMode & (PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE) ? DrawsOf(part, look) : ParticleDraws{};
}

// The looks the sorting left open, in slot order, as the graphics cache, the type looks
// and the random stream need; the weights for the next frame's bands are gathered here
// too.
void Renderer::WorkOutLooks()
{
    for (int range = 0; range < bandCount; range++)
        for (WorkedLook &worked : rangeLists[range].workedLooks)
            if (worked.open)
                WorkOutLook(worked);
    for (int cy = 0; cy < YCELLS; cy++)
    {
        int weight = 0;
        for (int range = 0; range < bandCount; range++)
            weight += rangeLists[range].rowWeight[cy];
        bandRowWeight[cy] = weight;
    }
}

void Renderer::WorkOutLook(WorkedLook &worked)
{
    WorkOutLook(simulation->parts[worked.i], worked.i, int(worked.at % WINDOWW), int(worked.at / WINDOWW),
                worked.look, worked.draws);
    worked.reach = ReachOf(worked.look.pixelMode);
    worked.open = false;
}

// The particles of a frame of one band, each drawn as the walk meets it: every look is
// worked out here, in slot order, on the calling thread, calling each graphics function
// as often as the cache allows. The weights go straight to the next frame's band edges.
void Renderer::DrawParticlesAtOnce(const Band &band)
{
    struct AtOnce
    {
        Renderer &ren;
        const Band &band;

        void Flat(int nx, int ny, Pixel colour) { ren.frame[ny * WINDOWW + nx] = colour; }
        // A flat look, with fire or without, is one opaque pixel and what it leaves in its
        // fire cell: that much is drawn here, the rest by DrawParticle.
        bool DrawnFlat(int nx, int ny, const ParticleLook &look)
        {
            if ((look.pixelMode & ~(FIRE_ADD | FIRE_BLEND | FIRE_SPARK)) != PMODE_FLAT)
                return false;
            Flat(nx, ny, PixRGB(look.colourR, look.colourG, look.colourB));
            if (look.fireA)
                ren.AccumulateFire(nx, ny, look);
            return true;
        }
        void Typed(int i, int nx, int ny, const TypeLook &typeLook)
        {
            ParticleLook look = typeLook.look;
            if (!DrawnFlat(nx, ny, look))
                ren.DrawParticle(band, i, nx, ny, look, {});
        }
        int Own(Particle &part, int i, int nx, int ny)
        {
            ParticleLook look;
            ParticleDraws draws;
            ren.WorkOutLook(part, i, nx, ny, look, draws);
            if (DrawnFlat(nx, ny, look))
                return 1;
            const int reach = ReachOf(look.pixelMode);
            ren.DrawParticle(band, i, nx, ny, look, draws);
            return WeightOfReach(reach);
        }
    };
    AtOnce atOnce{*this, band};
    // A renderer that never draws in bands has no use for the weights.
    if (drawingThreads > 1 || forcedBands > 1)
        WalkParticles<true>(0, SlotsToDraw(), bandRowWeight, atOnce);
    else
        WalkParticles<false>(0, SlotsToDraw(), bandRowWeight, atOnce);
}

void Renderer::DrawBandParticles(const Band &band, int index)
{
    const Particle *parts = simulation->parts;
    for (int range = 0; range < bandCount; range++)
        for (const BandEntry &entry : rangeLists[range].bandEntries[index])
        {
            const std::uint32_t at = entry.at & PIXEL_MASK;
            const std::uint32_t kind = entry.at & KIND_MASK;
            if (kind == KIND_FLAT)
            {
                frame[at] = entry.value;
                continue;
            }
            const int nx = int(at % WINDOWW), ny = int(at / WINDOWW);
            if (kind == KIND_TYPED)
            {
                // A script's graphics function may have changed the particle's type
                // since it was sorted.
                const int i = int(entry.value);
                const int t = parts[i].type;
                if (t <= 0 || t >= PT_NUM || !frameLookReady[t])
                    continue;
                ParticleLook look = frameLooks[t].look;
                DrawParticle(band, i, nx, ny, look, {});
                continue;
            }
            const WorkedLook &worked = rangeLists[range].workedLooks[entry.value];
            if (ny + worked.reach < band.top || ny - worked.reach >= band.bottom)
                continue;
            ParticleLook look = worked.look;
            DrawParticle(band, worked.i, nx, ny, look, worked.draws);
        }
}

void Renderer::DrawBandBeforeFire(int index)
{
    const Band &band = bands[index];
    DrawAir(band);
    DrawGravityField(band);
    DrawWalls(band);
    if (simulation)
    {
        DrawGrid(band);
        if (bandCount == 1)
            DrawParticlesAtOnce(band);
        else
            DrawBandParticles(band, index);
    }
    if (displayMode & DISPLAY_PERS)
        KeepTrail(band);
}

void Renderer::DrawBandFromFire(const Band &band)
{
    DrawFire(band);
    DrawEmpFlash(band);
    DrawGravityZones(band);
}
