// Particle drawing: the grid, each particle's look (graphics cache, hot glow, render
// word, colour mode, decoration, highlight) and its drawing as pixels, spots, glows,
// sparks, flares, stick figures, link lines, orbit dots and fire.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/FloatConversion.h"
#include "graphics/HeatColourTable.h"
#include "graphics/HotGlowShifts.h"
#include "graphics/Renderer.h"
#include "scripting/ElementGraphicsScript.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"

namespace
{
constexpr int ClampByte(int v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// A coordinate truncated for a line end; one far outside the frame is held to a range
// where lines to it stay short to walk and keep their direction.
int LineEnd(double v)
{
    if (v > 65536.0)
        return 65536;
    if (v < -65536.0)
        return -65536;
    return TruncateToInt(v);
}

// The pixel of a particle's coordinate as a line end: the coordinate plus one half.
int LineEndOf(float v)
{
    return LineEnd(double(v) + 0.5);
}

// Alpha of an additive arm: add saturates for any alpha of 65536 and more, so larger
// alphas are held there to keep the channel arithmetic in range.
int ArmAlpha(float s)
{
    return s >= 65536.0f ? 65536 : int(s);
}

int MinAlpha(float v)
{
    return !(v < 255.0f) ? 255 : int(v);
}

// Heat and life modes draw fire and glows as a soft spot, and added-and-blended pixels
// as flat ones.
int SimplifiedForColourMode(int mode)
{
    if (mode & (FIREMODE | PMODE_GLOW))
        return (mode & int(0xFF00FFF3)) | PMODE_BLUR;
    if ((mode & (PMODE_ADD | PMODE_BLEND)) == (PMODE_ADD | PMODE_BLEND))
        return (mode & ~(PMODE_ADD | PMODE_BLEND | PMODE_FLAT)) | PMODE_FLAT;
    if (mode == 0)
        return PMODE_FLAT;
    return mode;
}

// The render word decides what is drawn: pixel bits the word lacks are dropped, with
// fire and glow first turned into the nearest look the word has.
int AdaptedToRenderWord(int mode, int word)
{
    if ((mode & FIRE_ADD) && !(word & FIRE_ADD))
        mode |= PMODE_GLOW;
    if ((mode & FIRE_BLEND) && !(word & FIRE_BLEND))
        mode |= PMODE_BLUR;
    if ((mode & PMODE_BLUR) && !(word & PMODE_BLUR))
        mode |= PMODE_FLAT;
    if ((mode & PMODE_GLOW) && !(word & PMODE_GLOW))
        mode |= PMODE_BLEND;
    return (mode | (word & PMODE_BLOB)) & word;
}

// Decoration over a channel: (d·(da + 1) + ch·(255 − da)) >> 8. Channels are not yet
// clamped here (a script may return any int), hence the wide arithmetic.
constexpr int Decorated(int channel, int deco, int decoAlpha)
{
    return int((deco * (decoAlpha + 1) + (long long)channel * (255 - decoAlpha)) >> 8);
}

// The blur two pixels at a time, a channel in each 16-bit lane: every blend is
// (old·keep + colour·a) >> 8 per channel, and a lane that a blend skips keeps its value
// with keep 256 and nothing added. The pairs cover each row's pixels from the left one.
typedef unsigned short BlurLanes __attribute__((vector_size(16)));
typedef unsigned char BlurBytes __attribute__((vector_size(8)));

struct BlurPair
{
    int dy, dx;              // the pair's row and left pixel
    bool blends[3];          // whether the near, ring and middle blend touch the pair
    BlurLanes keep[3], mask[3];
};

constexpr int BLUR_ALPHAS[3] = {30, 20, 10};

constexpr bool BlurBlends(int pass, int dx, int dy)
{
    const int d = (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
    return pass == 0 ? d <= 1 : pass == 1 ? d >= 1 && d <= 3 : d == 2;
}

struct BlurPairs
{
    BlurPair pairs[16];
    int count = 0;

    BlurPairs()
    {
        for (int dy = -3; dy <= 3; dy++)
        {
            const int half = 3 - (dy < 0 ? -dy : dy);
            for (int dx = -half; dx <= half; dx += 2)
            {
                BlurPair pair{dy, dx, {}, {}, {}};
                for (int pass = 0; pass < 3; pass++)
                    for (int lane = 0; lane < 8; lane++)
                    {
                        const bool on = lane % 4 != 3 && BlurBlends(pass, dx + lane / 4, dy);
                        pair.blends[pass] = pair.blends[pass] || on;
                        pair.keep[pass][lane] = (unsigned short)(on ? 255 - BLUR_ALPHAS[pass] : 256);
                        pair.mask[pass][lane] = on ? 0xFFFF : 0;
                    }
                pairs[count++] = pair;
            }
        }
    }
};

const BlurPairs BLUR_PAIRS;
} // namespace

// The grid and the particles over the whole target, drawn as one band.
void Renderer::RenderParticles()
{
    if (!simulation)
        return;
    SetBands(1);
    PrepareTypeLooks();
    DrawGrid(bands[0]);
    DrawParticlesAtOnce(bands[0]);
}

// The look just worked out for an undecorated particle of a keepable type becomes its
// type's for the rest of the frame.
void Renderer::KeepTypeLook(int t, const ParticleLook &look)
{
    const int mode = look.pixelMode;
    frameLooks[t] = {look, PixRGB(look.colourR, look.colourG, look.colourB), ReachOf(mode)};
    frameLookReady[t] = true;
    // A single opaque pixel without fire is drawn as its colour alone; a look that takes
    // draws of the random stream takes them particle by particle.
    if (mode == PMODE_FLAT && look.fireA == 0)
        frameDrawing[t] = TypeDrawing::FLAT;
    else if (mode & (PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE))
        frameDrawing[t] = TypeDrawing::OWN_LOOK;
    else
        frameDrawing[t] = TypeDrawing::TYPE_LOOK;
}

// The type looks of every type whose graphics were cached before the frame: what the
// first undecorated particle of each would work out.
void Renderer::PrepareTypeLooks()
{
    std::fill(std::begin(frameLookReady), std::end(frameLookReady), false);
    std::fill(std::begin(frameDrawing), std::end(frameDrawing), TypeDrawing::OWN_LOOK);
    PrepareHotGlows();
    for (int t = 1; t < PT_NUM; t++)
    {
        if (!TypeLookKeepable(t))
            continue;
        Particle scratch{};
        scratch.type = t;
        ParticleLook look;
        LookOfParticle(scratch, -1, 0, 0, look);
        KeepTypeLook(t, look);
    }
}

// The glow tables of the types that glow, made here, before any drawing thread reads them.
// Without room for one, that type's glow is worked out particle by particle.
void Renderer::PrepareHotGlows() noexcept
{
    for (int t = 1; t < PT_NUM; t++)
    {
        const Element &element = simulation->elements[t];
        if (!(element.Properties & PROP_HOT_GLOW))
            continue;
        std::unique_ptr<HotGlowShifts> &table = hotGlowShifts[t];
        if (!table)
        {
            table.reset(new (std::nothrow) HotGlowShifts);
            if (!table)
                continue;
        }
        table->Prepare(element.HighTemperature);
    }
}

const StickmanState *Renderer::StickFigureOf(const Particle &part) const
{
    if (part.type == PT_STKM)
        return &simulation->player;
    if (part.type == PT_STKM2)
        return &simulation->player2;
    if (part.type == PT_FIGH && part.tmp >= 0 && part.tmp < 100)
        return &simulation->fighters[part.tmp];
    return nullptr;
}

// A particle asking for a stick figure without having one is not drawn and draws nothing.
Renderer::ParticleDraws Renderer::DrawsOf(const Particle &part, const ParticleLook &look)
{
    ParticleDraws draws;
    const int mode = look.pixelMode;
    if (!(mode & (PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE)) || ((mode & PSPEC_STICKMAN) && !StickFigureOf(part)))
        return draws;
    if (mode & PMODE_SPARK)
        draws.spark = randomStream.Next();
    if (mode & PMODE_FLARE)
        draws.flare = randomStream.Next();
    if (mode & PMODE_LFLARE)
        draws.longFlare = randomStream.Next();
    return draws;
}

void Renderer::DrawGrid(const Band &band)
{
    if (gridSize <= 0)
        return;
    const long long spacing = 4LL * gridSize;
    for (int y = band.top; y < std::min(band.bottom, YRES); y++)
    {
        if (y % spacing == 0)
        {
            for (int x = 0; x < XRES; x++)
                BlendPixelUnchecked(x, y, 100, 100, 100, 80);
            continue;
        }
        for (long long x = 0; x < XRES; x += spacing)
            BlendPixelUnchecked(int(x), y, 100, 100, 100, 80);
    }
}

bool Renderer::LookOfParticle(Particle &part, int i, int nx, int ny, ParticleLook &look, bool fillCache)
{
    const int t = part.type;
    const Element &element = simulation->elements[t];

    int decoA = (part.dcolour >> 24) & 0xFF, decoR = (part.dcolour >> 16) & 0xFF;
    int decoG = (part.dcolour >> 8) & 0xFF, decoB = part.dcolour & 0xFF;
    if (decorationsEnabled && blackDecorations)
    {
        if (decoR <= 5 && decoG <= 5 && decoB <= 5 && decoA >= 250)
            decoA = 255, decoR = decoG = decoB = 0;
        else
            decoA = 0;
    }

    const bool cached = GraphicsOfType(part, i, nx, ny, look, fillCache);

    if ((element.Properties & PROP_HOT_GLOW) && part.temp > element.HighTemperature - 800.0f)
    {
        const int q = part.temp > element.HighTemperature
                          ? 800
                          : TruncateToInt(part.temp - element.HighTemperature + 800.0f);
        // The table is made before the frame; a script may have changed the element since.
        const HotGlowShifts *table = hotGlowShifts[t].get();
        const bool tabled = table && q >= 0 && q < HotGlowShifts::STEPS && table->Holds(element.HighTemperature);
        const HotGlowShifts::Shift shift = tabled ? (*table)[q]
                                               : HotGlowShifts::Compute(element.HighTemperature, q);
        look.colourR = TruncateToInt(look.colourR + shift.red);
        look.colourG = TruncateToInt(look.colourG + shift.green);
        look.colourB = TruncateToInt(look.colourB + shift.blue);
    }

    look.pixelMode = AdaptedToRenderWord(look.pixelMode, int(renderMode));

    if (colourMode & COLOUR_HEAT)
    {
        const HeatColour &heat = HeatColourTable[HeatColourIndex(part.temp)];
        look.colourA = look.fireA = 255;
        look.colourR = look.fireR = heat[0];
        look.colourG = look.fireG = heat[1];
        look.colourB = look.fireB = heat[2];
        look.pixelMode = SimplifiedForColourMode(look.pixelMode);
    }
    else if (colourMode & COLOUR_LIFE)
    {
        const int life = part.life;
        const int q = life <= 4 ? life : int(std::sqrt(double(life)));
        look.colourA = 255;
        look.colourR = look.colourG = look.colourB = int(std::sin(q * 0.4) * 100 + 128);
        look.pixelMode = SimplifiedForColourMode(look.pixelMode);
    }
    else if (colourMode & COLOUR_BASC)
    {
        look.pixelMode = PMODE_FLAT;
        look.colourR = (element.Colour >> 16) & 0xFF;
        look.colourG = (element.Colour >> 8) & 0xFF;
        look.colourB = element.Colour & 0xFF;
    }

    if ((colourMode == COLOUR_DEFAULT || colourMode == COLOUR_GRAD) && decoA && decorationsEnabled)
    {
        if (!(look.pixelMode & NO_DECO))
        {
            look.colourR = Decorated(look.colourR, decoR, decoA);
            look.colourG = Decorated(look.colourG, decoG, decoA);
            look.colourB = Decorated(look.colourB, decoB, decoA);
        }
        if (look.pixelMode & DECO_FIRE)
        {
            look.fireR = Decorated(look.fireR, decoR, decoA);
            look.fireG = Decorated(look.fireG, decoG, decoA);
            look.fireB = Decorated(look.fireB, decoB, decoA);
        }
    }

    if (highlightElement)
    {
        if (t == highlightElement)
        {
            look.colourR = look.fireR = 255;
            look.colourG = look.fireG = 0;
            look.colourB = look.fireB = 0;
        }
        else
        {
            look.colourR /= 10, look.colourG /= 10, look.colourB /= 10;
            look.fireR /= 5, look.fireG /= 5, look.fireB /= 5;
        }
    }

    if (colourMode & COLOUR_GRAD)
    {
        const double v = std::sin(TruncateToInt(part.temp - 40.0f) * 0.05) * 16;
        look.colourR = TruncateToInt(look.colourR + v);
        look.colourG = TruncateToInt(look.colourG + v);
        look.colourB = TruncateToInt(look.colourB + v);
        if (look.pixelMode & (FIREMODE | PMODE_GLOW))
            look.pixelMode = (look.pixelMode & int(0xFF00FFF3)) | PMODE_BLUR;
    }

    look.colourA = ClampByte(look.colourA);
    look.colourR = ClampByte(look.colourR);
    look.colourG = ClampByte(look.colourG);
    look.colourB = ClampByte(look.colourB);
    look.fireA = ClampByte(look.fireA);
    look.fireR = ClampByte(look.fireR);
    look.fireG = ClampByte(look.fireG);
    look.fireB = ClampByte(look.fireB);
    return cached;
}

bool Renderer::ScriptDraws(int type) const
{
    return scriptGraphics && ElementGraphicsHooks[type];
}

// The type's cached values, or the element's (or its script's) graphics function called
// with the defaults; a type without a function is drawn flat in its colour.
bool Renderer::GraphicsOfType(Particle &part, int i, int nx, int ny, ParticleLook &look, bool fillCache)
{
    const int t = part.type;
    ElementGraphicsCache &cache = graphicsCache[t];
    if (cache.ready)
    {
        look = {cache.pixelMode, cache.colourA, cache.colourR, cache.colourG, cache.colourB,
                cache.fireA,     cache.fireR,   cache.fireG,   cache.fireB};
        return true;
    }
    const Element &element = simulation->elements[t];
    look = {PMODE_FLAT,
            255,
            (element.Colour >> 16) & 0xFF,
            (element.Colour >> 8) & 0xFF,
            element.Colour & 0xFF,
            0,
            0,
            0,
            0};
    if (colourMode & COLOUR_BASC)
        return false;
    int cacheable = 1;
    if (element.Graphics)
    {
        if (ScriptDraws(t))
            cacheable = RunElementGraphicsScript(this, &part, nx, ny, &look.pixelMode, &look.colourA,
                                                 &look.colourR, &look.colourG, &look.colourB, &look.fireA,
                                                 &look.fireR, &look.fireG, &look.fireB, i);
        else
            cacheable = element.Graphics(this, &part, nx, ny, &look.pixelMode, &look.colourA, &look.colourR,
                                         &look.colourG, &look.colourB, &look.fireA, &look.fireR, &look.fireG,
                                         &look.fireB);
    }
    if (cacheable && fillCache)
        cache = {1,          look.pixelMode, look.colourA, look.colourR, look.colourG, look.colourB,
                 look.fireA, look.fireR,     look.fireG,   look.fireB};
    return cacheable != 0;
}

// Every write stays inside the band; a particle's fire goes to its own cell only in the
// band that holds its pixel.
void Renderer::DrawParticle(const Band &band, int i, int nx, int ny, ParticleLook &look,
                            const ParticleDraws &draws)
{
    const Particle &part = simulation->parts[i];
    const int mode = look.pixelMode;

    if ((mode & EFFECT_LINES) && part.type == PT_SOAP && (part.ctype & 3) == 3 && part.tmp >= 0 &&
        part.tmp < NPART)
    {
        const Particle &other = simulation->parts[part.tmp];
        Surface(band).DrawLine(nx, ny, LineEndOf(other.x), LineEndOf(other.y), look.colourR, look.colourG,
                               look.colourB, look.colourA);
    }
    if ((mode & PSPEC_STICKMAN) && !DrawStickFigure(band, part, nx, ny, look))
        return;
    const bool own = band.Holds(ny);
    if ((mode & PMODE_FLAT) && own)
        frame[ny * WINDOWW + nx] = PixRGB(look.colourR, look.colourG, look.colourB);
    if ((mode & PMODE_BLEND) && own)
        BlendPixelUnchecked(nx, ny, look.colourR, look.colourG, look.colourB, look.colourA);
    if ((mode & PMODE_ADD) && own)
        AddPixelUnchecked(nx, ny, look.colourR, look.colourG, look.colourB, look.colourA);
    if (mode & PMODE_BLOB)
        DrawBlob(band, nx, ny, look);
    if (mode & PMODE_GLOW)
        DrawGlow(band, nx, ny, look);
    if (mode & PMODE_BLUR)
        DrawBlur(band, nx, ny, look);
    if (mode & PMODE_SPARK)
        DrawSpark(band, part, nx, ny, look, draws.spark);
    if (mode & PMODE_FLARE)
        DrawFlare(band, part, nx, ny, look, 0.8333333f, draws.flare);
    if (mode & PMODE_LFLARE)
        DrawFlare(band, part, nx, ny, look, 0.990099f, draws.longFlare);
    if (mode & EFFECT_GRAVIN)
        DrawOrbit(band, part, nx, ny, look, PT_PRTI);
    if (mode & EFFECT_GRAVOUT)
        DrawOrbit(band, part, nx, ny, look, PT_PRTO);
    if ((mode & EFFECT_DBGLINES) && !(displayMode & DISPLAY_PERS) && debugLines)
        DrawChannelLines(band, i, nx, ny);
    if (look.fireA && own)
        AccumulateFire(nx, ny, look);
}

// Spots reach at most 5 pixels from a particle inside the simulation area, and the
// frame is wider and taller than that area by more, so only the left and top edges
// need a test.
void Renderer::DrawBlob(const Band &band, int nx, int ny, const ParticleLook &look)
{
    const int r = look.colourR, g = look.colourG, b = look.colourB;
    if (band.Holds(ny))
        frame[ny * WINDOWW + nx] = PixRGB(r, g, b);
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
        {
            if ((dx == 0 && dy == 0) || nx + dx < 0 || ny + dy < 0)
                continue;
            BlendInBand(band, nx + dx, ny + dy, r, g, b, dx && dy ? 112 : 223);
        }
}

void Renderer::DrawGlow(const Band &band, int nx, int ny, const ParticleLook &look)
{
    const int r = look.colourR, g = look.colourG, b = look.colourB, a = look.colourA;
    AddInBand(band, nx, ny, r, g, b, a * 192 / 255);
    const int side = a * 96 / 255;
    if (nx > 0)
        AddInBand(band, nx - 1, ny, r, g, b, side);
    AddInBand(band, nx + 1, ny, r, g, b, side);
    if (ny > 0)
        AddInBand(band, nx, ny - 1, r, g, b, side);
    AddInBand(band, nx, ny + 1, r, g, b, side);
    const int halo = a / 51;
    for (int dy = -5; dy <= 5; dy++)
        for (int dx = -5; dx <= 5; dx++)
        {
            const int d2 = dx * dx + dy * dy;
            if (d2 == 0 || d2 > 29 || nx + dx < 0 || ny + dy < 0)
                continue;
            AddInBand(band, nx + dx, ny + dy, r, g, b, halo);
        }
}

// Three separate blends by the distance d = |dx| + |dy|: 30 up to 1, 20 from 1 to 3 and
// 10 at 2, so the centre gets one blend and its side neighbours two.
void Renderer::DrawBlur(const Band &band, int nx, int ny, const ParticleLook &look)
{
    const int r = look.colourR, g = look.colourG, b = look.colourB;
    if (nx >= 3)
    {
        DrawBlurInPairs(band, nx, ny, r, g, b);
        return;
    }
    const PixelBlender near(r, g, b, 30), ring(r, g, b, 20), middle(r, g, b, 10);
    for (int dy = -3; dy <= 3; dy++)
    {
        if (!band.Holds(ny + dy))
            continue;
        Pixel *row = frame + (ny + dy) * WINDOWW + nx;
        const int half = 3 - std::abs(dy);
        for (int dx = std::max(-half, -nx); dx <= half; dx++)
        {
            const int d = std::abs(dx) + std::abs(dy);
            Pixel p = row[dx];
            if (d <= 1)
                p = near(p);
            if (d >= 1)
                p = ring(p);
            if (d == 2)
                p = middle(p);
            row[dx] = p;
        }
    }
}

void Renderer::DrawBlurInPairs(const Band &band, int nx, int ny, int r, int g, int b)
{
    BlurLanes colours[3];
    for (int pass = 0; pass < 3; pass++)
    {
        const int a = BLUR_ALPHAS[pass];
        const unsigned short cb = (unsigned short)(b * a), cg = (unsigned short)(g * a), cr = (unsigned short)(r * a);
        colours[pass] = BlurLanes{cb, cg, cr, 0, cb, cg, cr, 0};
    }
    for (int k = 0; k < BLUR_PAIRS.count; k++)
    {
        const BlurPair &pair = BLUR_PAIRS.pairs[k];
        if (!band.Holds(ny + pair.dy))
            continue;
        Pixel *pixels = frame + (ny + pair.dy) * WINDOWW + nx + pair.dx;
        BlurBytes bytes;
        std::memcpy(&bytes, pixels, sizeof(bytes));
        BlurLanes lanes = __builtin_convertvector(bytes, BlurLanes);
        for (int pass = 0; pass < 3; pass++)
            if (pair.blends[pass])
                lanes = (lanes * pair.keep[pass] + (colours[pass] & pair.mask[pass])) >> 8;
        bytes = __builtin_convertvector(lanes, BlurBytes);
        std::memcpy(pixels, &bytes, sizeof(bytes));
    }
}

void Renderer::DrawSpark(const Band &band, const Particle &part, int nx, int ny, const ParticleLook &look,
                         unsigned draw)
{
    const int r = look.colourR, g = look.colourG, b = look.colourB;
    FrameSurface surface = Surface(band);
    float s = float(draw % 20) + 4.0f * float(part.life);
    for (int n = 0; s > 0.5f; n++)
    {
        const int a = ArmAlpha(s);
        surface.AddPixel(nx + n, ny, r, g, b, a);
        surface.AddPixel(nx - n, ny, r, g, b, a);
        surface.AddPixel(nx, ny + n, r, g, b, a);
        surface.AddPixel(nx, ny - n, r, g, b, a);
        s *= 0.6666667f;
    }
}

void Renderer::DrawFlare(const Band &band, const Particle &part, int nx, int ny, const ParticleLook &look,
                         float fade, unsigned draw)
{
    const int r = look.colourR, g = look.colourG, b = look.colourB;
    FrameSurface surface = Surface(band);
    const float f = std::fabs(part.vy) * 17 + std::fabs(part.vx) * 17 + float(draw % 20);
    const int centre = MinAlpha(4 * f), side = MinAlpha(2 * f), corner = MinAlpha(f);
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
        {
            if (nx + dx < 0 || ny + dy < 0)
                continue;
            BlendInBand(band, nx + dx, ny + dy, r, g, b,
                        dx == 0 && dy == 0 ? centre
                        : dx && dy         ? corner
                                           : side);
        }
    float h = !(f < 255.0f) ? 255.0f : f;
    for (int n = 1; h > 0.5f; n++)
    {
        const int a = int(h);
        surface.AddPixel(nx + n, ny, r, g, b, a);
        surface.AddPixel(nx - n, ny, r, g, b, a);
        surface.AddPixel(nx, ny + n, r, g, b, a);
        surface.AddPixel(nx, ny - n, r, g, b, a);
        h *= fade;
    }
}

// Four dots at the portal's orbit distances (in 16ths of a pixel) and angles (in
// 255ths of a turn), left out where the map holds a portal of the given type.
void Renderer::DrawOrbit(const Band &band, const Particle &part, int nx, int ny, const ParticleLook &look,
                         int portalType)
{
    int distances[4], angles[4];
    Simulation::UnpackOrbit(part.life, part.ctype, distances, angles);
    for (int k = 0; k < 4; k++)
    {
        const double w = angles[k] * 0.024609141870553557;
        const int px = nx + int(distances[k] * 0.0625 * std::cos(w));
        const int py = ny + int(distances[k] * 0.0625 * std::sin(w));
        if (py < 1 || py >= YRES || px < 1 || px >= XRES || TYP(simulation->pmap[py][px]) == portalType)
            continue;
        AddInBand(band, px, py, look.colourR, look.colourG, look.colourB, 255 - distances[k]);
    }
}

// The links of the portal or wireless particle under the cursor: lines to every
// particle of the partner type on the same channel.
void Renderer::DrawChannelLines(const Band &band, int i, int nx, int ny)
{
    const Simulation &sim = *simulation;
    // An empty entry names no particle, not particle 0.
    const int entry = sim.pmap[ny][nx];
    if (nx != mousePosition.X || ny != mousePosition.Y || !entry || ID(entry) != i)
        return;
    const Particle &part = sim.parts[i];
    const int channel = TruncateToInt((part.temp - 73.15f) * 0.01f + 1);
    const int partner = part.type == PT_PRTI ? PT_PRTO : part.type == PT_PRTO ? PT_PRTI : part.type;
    const int last = sim.highestLiveIndex < NPART ? sim.highestLiveIndex : NPART - 1;
    for (int j = 0; j <= last; j++)
    {
        const Particle &other = sim.parts[j];
        if (other.type == partner && TruncateToInt((other.temp - 73.15f) * 0.01f + 1) == channel)
            Surface(band).ContrastLine(mousePosition.X, mousePosition.Y, LineEndOf(other.x), LineEndOf(other.y));
    }
}

// Blend, add and spark stages each divide the fire alpha further; a stage that leaves
// it at 0 ends the accumulation.
void Renderer::AccumulateFire(int nx, int ny, const ParticleLook &look)
{
    const int cx = nx / CELL, cy = ny / CELL;
    unsigned char &red = fireRed[cy][cx], &green = fireGreen[cy][cx], &blue = fireBlue[cy][cx];
    int fa = look.fireA, fr = look.fireR, fg = look.fireG, fb = look.fireB;
    const int mode = look.pixelMode;
    auto blend = [&fa](unsigned char &plane, int v)
    { plane = (unsigned char)((v * fa + plane * (255 - fa)) >> 8); };
    if (mode & FIRE_BLEND)
    {
        fa /= 2;
        blend(red, fr), blend(green, fg), blend(blue, fb);
        if (!fa)
            return;
    }
    if (mode & FIRE_ADD)
    {
        fa /= 8;
        auto add = [&fa](unsigned char &plane, int &v)
        {
            const int sum = plane + ((fa * v) >> 8);
            v = sum > 255 ? 255 : sum;
            plane = (unsigned char)v;
        };
        add(red, fr), add(green, fg), add(blue, fb);
        if (!fa)
            return;
    }
    if (mode & FIRE_SPARK)
    {
        fa /= 4;
        blend(red, fr), blend(green, fg), blend(blue, fb);
    }
}

// STKM, STKM2 and fighters: life label, head and legs, and the jet indicators. Returns
// false for a particle that asks for a stick figure without having one; such a
// particle is not drawn at all.
bool Renderer::DrawStickFigure(const Band &band, const Particle &part, int nx, int ny, ParticleLook &look)
{
    const StickmanState *figure = StickFigureOf(part);
    if (!figure)
        return false;
    FrameSurface surface = Surface(band);

    if (std::abs(mousePosition.X - nx) <= 2 && std::abs(mousePosition.Y - ny) <= 2)
    {
        char label[16];
        std::snprintf(label, sizeof(label), "%3d", part.life);
        const int offset = part.life <= 9 ? 12 : part.life <= 99 ? 10 : 8;
        surface.DrawText(mousePosition.X - offset, mousePosition.Y - 12, label, 255, 255, 255, 255);
    }

    int headR, headG, headB, legR, legG, legB;
    if (highlightElement && part.type == highlightElement)
    {
        headR = legR = 255;
        headG = headB = legG = legB = 0;
    }
    else
    {
        if (colourMode & COLOUR_HEAT)
        {
            headR = legR = look.colourR;
            headG = legG = look.colourG;
            headB = legB = look.colourB;
        }
        else
        {
            const int carried = figure->element;
            const int colour =
                carried > 0 && carried < PT_NUM ? simulation->elements[carried].Colour : 0x8080FF;
            headR = (colour >> 16) & 0xFF, headG = (colour >> 8) & 0xFF, headB = colour & 0xFF;
            legR = part.type == PT_STKM2 ? 100 : 255;
            legG = part.type == PT_STKM2 ? 100 : 255;
            legB = 255;
        }
        if (highlightElement)
        {
            headR /= 10, headG /= 10, headB /= 10;
            legR /= 10, legG /= 10, legB /= 10;
        }
    }
    look.colourR = headR, look.colourG = headG, look.colourB = headB;

    if (part.type == PT_FIGH)
    {
        surface.DrawLine(nx, ny + 2, nx + 2, ny, headR, headG, headB, 255);
        surface.DrawLine(nx + 2, ny, nx, ny - 2, headR, headG, headB, 255);
        surface.DrawLine(nx, ny - 2, nx - 2, ny, headR, headG, headB, 255);
        surface.DrawLine(nx - 2, ny, nx, ny + 2, headR, headG, headB, 255);
    }
    else
    {
        surface.DrawLine(nx - 2, ny - 2, nx + 2, ny - 2, headR, headG, headB, 255);
        surface.DrawLine(nx - 2, ny + 2, nx + 2, ny + 2, headR, headG, headB, 255);
        surface.DrawLine(nx - 2, ny - 2, nx - 2, ny + 2, headR, headG, headB, 255);
        surface.DrawLine(nx + 2, ny - 2, nx + 2, ny + 2, headR, headG, headB, 255);
    }

    auto legX = [figure](int point) { return LineEnd(figure->legs[2 * point]); };
    auto legY = [figure](int point) { return LineEnd(figure->legs[2 * point + 1]); };
    surface.DrawLine(nx, ny + 3, legX(0), legY(0), legR, legG, legB, 255);
    surface.DrawLine(legX(0), legY(0), legX(2), legY(2), legR, legG, legB, 255);
    surface.DrawLine(nx, ny + 3, legX(4), legY(4), legR, legG, legB, 255);
    surface.DrawLine(legX(4), legY(4), legX(6), legY(6), legR, legG, legB, 255);

    if (figure->jetsEnabled)
    {
        auto foot = [&surface](int x, int y, bool firing)
        {
            surface.BlendPixel(x, y, firing ? 0 : 255, firing ? 255 : 0, 0, 255);
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++)
                    if (dx || dy)
                        surface.BlendPixel(x + dx, y + dy, 255, 0, 255, dx && dy ? 112 : 223);
        };
        foot(legX(2), legY(2), figure->command & 0x05);
        foot(legX(6), legY(6), figure->command & 0x06);
    }
    return true;
}
