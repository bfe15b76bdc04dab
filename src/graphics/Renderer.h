// Draws one Simulation into a 1617 × 940 frame of Pixels: air, gravity field, walls,
// particles with their fire and glow, flashes, gravity zones, signs, gravity lensing and
// the zoom window, by the render, display and colour modes it owns.
//
// Index of the implementation:
//   Renderer.cpp           construction, mode lists and words, one frame, frame services
//   RendererPrimitives.cpp the drawing primitives over the current target
//   RendererParticles.cpp  particle looks, their graphics cache, the grid and stick figures
//   RendererWalls.cpp      walls and the wall icons
//   RendererEffects.cpp    air, gravity field, fire, flash, gravity zones, lensing
//   RendererSigns.cpp      signs and the zoom window
//   RendererBands.cpp      one frame drawn in bands of rows, on one thread or several
//
// Every drawing step writes through `frame` (stride 1617), never through the canvas,
// so that one frame can be diverted to the warp frame. A Renderer is used by one
// thread at a time; RenderSimulation itself may split the frame into bands of rows
// drawn side by side (RendererBands.cpp), which gives the same picture, byte for byte,
// as one band.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/Point.h"
#include "graphics/DrawingWorkers.h"
#include "graphics/ElementGraphicsCache.h"
#include "graphics/FrameSurface.h"
#include "graphics/HotGlowShifts.h"
#include "graphics/Pixel.h"
#include "graphics/RenderModes.h"
#include "graphics/RenderPreset.h"
#include "simulation/Particle.h"
#include "simulation/Random.h"
#include "simulation/SimulationConfig.h"

class Canvas;
class ImageBuffer;
class Simulation;
struct StickmanState;

class Renderer
{
public:
    Simulation *simulation;              // drawn, not owned
    Canvas *canvas;                      // its frame is the normal target; not owned, must not be null
    ElementGraphicsCache *graphicsCache; // PT_NUM entries, owned
    std::vector<unsigned> renderModes;
    unsigned renderMode;
    unsigned colourMode;
    std::vector<unsigned> displayModes;
    unsigned displayMode;
    RenderPreset renderPresets[RENDER_PRESET_COUNT];
    // Fire accumulation, one cell per air cell; spread and faded by RenderFire.
    unsigned char fireRed[YCELLS][XCELLS];
    unsigned char fireGreen[YCELLS][XCELLS];
    unsigned char fireBlue[YCELLS][XCELLS];
    int fireAlpha[12][12]; // fire spreading kernel
    // 200 red, green, blue triples each, read by the fire and plasma graphics.
    unsigned char *fireGradient;
    unsigned char *plasmaGradient;
    bool gravityZonesEnabled;
    bool gravityFieldEnabled;
    int decorationsEnabled; // 0 or 1
    // The thumbnail filter: only near-black opaque decorations are applied.
    bool blackDecorations;
    bool debugLines; // allows the portal and wireless lines of EFFECT_DBGLINES
    Pixel sampledColour;
    int highlightElement;         // type shown highlighted while all else is dimmed; 0 off
    ui::Point mousePosition;      // simulation coordinates, set every frame
    ui::Point zoomWindowPosition; // top-left of the magnified window
    ui::Point zoomScopePosition;  // top-left of the magnified area
    int zoomScopeSize;
    bool zoomEnabled;
    int zoomFactor;
    Pixel *frame;           // current target, WINDOWW pixels a row
    Pixel *persistentFrame; // WINDOWW × YRES trail image of DISPLAY_PERS, owned
    Pixel *warpFrame;       // WINDOWW × WINDOWH target of DISPLAY_WARP, owned
    int gridSize;           // grid spacing in cells; 0 no grid
    // Bands of rows RenderSimulation draws side by side, 1 to 4 (at first one a processor
    // it may use); 1 draws the frame on the calling thread alone, as does any frame while
    // a script draws an element.
    int drawingThreads;
    // Whether a script's graphics functions draw this renderer's elements. Only the game's
    // renderer sets it: it draws on the thread that runs the interpreter. Every other
    // renderer (the save renderer's thumbnails on the request broker's worker) draws each
    // element with its built-in graphics, as if no script had set one, and never reads the
    // script hook table, so it may draw on any thread.
    bool scriptGraphics = false;
    // Every frame drawn in this many bands (1 to 4) whatever the processor count, so
    // that tests check each band count on every machine; 0 leaves the choice to the
    // renderer.
    int forcedBands = 0;
    // Particle slots from which a frame is drawn in bands: a frame of fewer, without the
    // lensing's pass over the whole frame, is drawn on the calling thread alone, as waking
    // and meeting the workers would cost more than they save. 0 bands every frame.
    int fewestParticlesInBands = FEWEST_PARTICLES_IN_BANDS;
    static constexpr int FEWEST_PARTICLES_IN_BANDS = 120000;

    // For tests and diagnostics: the first row of each band of the last frame, and how
    // many entries and looks the band lists have room for (none before a banded frame).
    std::vector<int> BandTops() const;
    std::size_t BandListRoom() const noexcept;

    // Spark and flare lengths draw from this stream, never from the simulation's, so
    // drawing a frame leaves the simulation's random sequence untouched.
    RandomGenerator randomStream;

    // The particle a pipe's graphics fill from its stored fields and hand to the stored
    // element's graphics; one per renderer, as the save renderer draws on its worker.
    Particle pipeScratchParticle{};

    // Rows top..bottom − 1 of the target: the part of a frame that one thread draws. Band
    // edges between threads lie on cell rows, so each fire cell belongs to one band.
    struct Band
    {
        int top = 0, bottom = WINDOWH;
        bool Holds(int y) const { return y >= top && y < bottom; }
    };

    Renderer(Canvas *canvas, Simulation *simulation);
    ~Renderer();
    Renderer(const Renderer &) = delete;
    Renderer &operator=(const Renderer &) = delete;

    // Mode lists. Each change recompiles its word; leaving every fire bit or
    // DISPLAY_PERS empties the fire cells and the persistent frame.
    void AddRenderMode(unsigned mode);
    void RemoveRenderMode(unsigned mode);
    void SetRenderModes(std::vector<unsigned> modes);
    std::vector<unsigned> GetRenderModes() const { return renderModes; }
    // Also drops every air display met before an equal entry, or all of them when the
    // mode is appended: only one air display is shown at a time.
    void AddDisplayMode(unsigned mode);
    void RemoveDisplayMode(unsigned mode);
    void SetDisplayModes(std::vector<unsigned> modes);
    std::vector<unsigned> GetDisplayModes() const { return displayModes; }
    void SetColourMode(unsigned mode) { colourMode = mode; }
    unsigned GetColourMode() const { return colourMode; }

    // Frame operations. The caller clears the frame, renders the simulation, draws its
    // overlays and then finishes the frame so that the zoom window sits on top.
    void ClearScreen();
    void RenderSimulation();
    void FinishFrame();
    void ClearAccumulation();
    // The target pixel into sampledColour; 0 outside the frame.
    void SampleColour(int x, int y);
    Pixel GetPixel(int x, int y) const;
    // A new 1600 × 900 image of the target's simulation area; the caller deletes it.
    ImageBuffer *DumpFrame() const;

    // Passes of one frame, in frame order.
    void DrawAir();
    void DrawGravityField();
    void DrawWalls();
    void RenderParticles();
    void RenderFire();
    void DrawEmpFlash();
    void DrawGravityZones();
    void DrawSigns();
    // Adds the lensed source (WINDOWW pixels a row) onto the target.
    void RenderGravityLensing(const Pixel *source);
    void DrawZoom();

    void PrepareFireKernel(float intensity);
    void ApplyGravityLensing();

    // Blends the colour onto the four side neighbours of (x, y) at alpha 112 and the
    // four diagonal ones at 64, clipped to the frame; (x, y) itself is not touched.
    void DrawGlowCross(int x, int y, int r, int g, int b);

    // The tool-button picture of a wall type as a new width × height image (the caller
    // deletes it); null for a type outside the wall table. Reads only a copy of the
    // static wall table, made once on first use, so any thread may call it.
    static ImageBuffer *WallIcon(int wallType, int width, int height);

    // The canvas primitives, drawing into the current target.
    void BlendPixel(int x, int y, int r, int g, int b, int a);
    void AddPixel(int x, int y, int r, int g, int b, int a);
    int DrawChar(int x, int y, unsigned char code, int r, int g, int b, int a);
    int AddChar(int x, int y, unsigned char code, int r, int g, int b, int a);
    int DrawText(int x, int y, const char *text, int r, int g, int b, int a);
    int DrawText(int x, int y, const std::string &text, int r, int g, int b, int a);
    int DrawTextOutlined(int x, int y, const std::string &text, int r, int g, int b, int a);
    void DrawLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a);
    void DrawRect(int x, int y, int w, int h, int r, int g, int b, int a = 255);
    void FillRect(int x, int y, int w, int h, int r, int g, int b, int a);
    void ClearRect(int x, int y, int w, int h);
    void DrawEllipse(int x, int y, int rx, int ry, int r, int g, int b, int a);
    void FillEllipse(int x, int y, int rx, int ry, int r, int g, int b, int a);
    void ContrastLine(int x1, int y1, int x2, int y2);
    void ContrastDottedRect(int x, int y, int w, int h);
    void ContrastBitmap(const unsigned char *mask, int x, int y, int w, int h);
    void DrawImage(const Pixel *pixels, int x, int y, int w, int h, int a);
    void DrawImage(const ImageBuffer *image, int x, int y, int a);

    // Blend and add without a bounds test; the caller guarantees the position.
    void BlendPixelUnchecked(int x, int y, int r, int g, int b, int a)
    {
        Pixel &pixel = frame[y * WINDOWW + x];
        pixel = PixelBlend(pixel, r, g, b, a);
    }
    void AddPixelUnchecked(int x, int y, int r, int g, int b, int a)
    {
        Pixel &pixel = frame[y * WINDOWW + x];
        pixel = PixelAdd(pixel, r, g, b, a);
    }

private:
    // The working values of one particle: pixel mode and colour and fire channels.
    struct ParticleLook
    {
        int pixelMode;
        int colourA, colourR, colourG, colourB;
        int fireA, fireR, fireG, fireB;
    };

    // The draws of the renderer's random stream that a particle's spark, flare and long
    // flare take, drawn in that order before the particle is drawn.
    struct ParticleDraws
    {
        unsigned spark = 0, flare = 0, longFlare = 0;
    };

    // The final look of a type within one frame, for particles whose look depends on
    // their type alone (cached graphics, no hot glow, default colours, no decoration).
    struct TypeLook
    {
        ParticleLook look;
        Pixel colour;
        int reach; // rows its drawing may reach above and below its pixel
    };
    TypeLook frameLooks[PT_NUM];
    bool frameLookReady[PT_NUM];
    // How the particle walk draws an undecorated particle of each type in this frame:
    // as one pixel of its type's colour, in its type's look, or in a look of its own.
    enum class TypeDrawing : unsigned char
    {
        OWN_LOOK,
        FLAT,
        TYPE_LOOK,
    };
    TypeDrawing frameDrawing[PT_NUM];
    // The hot glow's shifts of the types that glow.
    std::unique_ptr<HotGlowShifts> hotGlowShifts[PT_NUM];

    // One banded frame's particles (RendererBands.cpp). Each slot range's walk leaves,
    // per band, the entries of the particles that may draw there, in slot order; a frame
    // of one band draws each particle as its walk meets it and leaves nothing.
    struct BandEntry
    {
        std::uint32_t at;    // kind in the top two bits, pixel index below
        std::uint32_t value; // the colour, the slot, or the index of a worked-out look
    };
    struct WorkedLook
    {
        int i;
        std::uint32_t at;
        ParticleLook look;
        ParticleDraws draws;
        bool open; // left for the calling thread to work out
        int reach;
    };
    DrawingWorkers workers;
    int bandCount = 1;
    Band bands[DrawingWorkers::MAX_PARTS];
    unsigned char bandOfCellRow[YCELLS];
    int bandRowWeight[YCELLS]; // what a cell row's particles cost in the last frame
    // What the sorting of one slot range leaves: entries for every band, the looks worked
    // out and the row weights. Each range's lists start on cache lines of their own, since
    // a thread grows them at every particle and would otherwise take the lines of the
    // next range's from its thread.
    struct alignas(64) RangeLists
    {
        std::vector<BandEntry> bandEntries[DrawingWorkers::MAX_PARTS];
        std::vector<WorkedLook> workedLooks;
        int rowWeight[YCELLS];
    };
    RangeLists rangeLists[DrawingWorkers::MAX_PARTS];

    void CompileRenderMode();
    void CompileDisplayMode();

    FrameSurface Surface(const Band &band) const { return FrameSurface(frame, band.top, band.bottom); }
    void BlendInBand(const Band &band, int x, int y, int r, int g, int b, int a)
    {
        if (band.Holds(y))
            BlendPixelUnchecked(x, y, r, g, b, a);
    }
    void AddInBand(const Band &band, int x, int y, int r, int g, int b, int a)
    {
        if (band.Holds(y))
            AddPixelUnchecked(x, y, r, g, b, a);
    }

    // The one test of whether a script's graphics function draws the type here.
    bool ScriptDraws(int type) const;
    bool Banded() const;
    int BandsOfFrame() noexcept;
    int SlotsToDraw() const;
    bool ReserveBandLists(int parts) noexcept;
    void SetBands(int count);
    template <bool WEIGHED, class Sink> void WalkParticles(int begin, int end, int *weights, Sink &sink);
    void SortParticles(int range);
    void WorkOutLooks();
    void WorkOutLook(WorkedLook &worked);
    // Inline, in RendererBands.cpp, its only user.
    inline void WorkOutLook(Particle &part, int i, int nx, int ny, ParticleLook &look, ParticleDraws &draws);
    void DrawParticlesAtOnce(const Band &band);
    void DrawBandParticles(const Band &band, int index);
    void DrawBandBeforeFire(int index);
    void DrawBandFromFire(const Band &band);

    void DrawAir(const Band &band);
    void DrawGravityField(const Band &band);
    void DrawWalls(const Band &band);
    void DrawGlowCross(const Band &band, int x, int y, int r, int g, int b);
    void DrawFire(const Band &band);
    void DrawEmpFlash(const Band &band);
    void DrawGravityZones(const Band &band);
    void RenderGravityLensing(const Band &band, const Pixel *source);
    void KeepTrail(const Band &band);

    void DrawGrid(const Band &band);
    // Both return whether the graphics cache was or would be filled; with fillCache false
    // it is left as it is (for a look worked out off the calling thread).
    bool LookOfParticle(Particle &part, int i, int nx, int ny, ParticleLook &look, bool fillCache = true);
    bool GraphicsOfType(Particle &part, int i, int nx, int ny, ParticleLook &look, bool fillCache);
    bool TypeLookKeepable(int t) const;
    void KeepTypeLook(int t, const ParticleLook &look);
    // Rows a look's drawing may reach above and below its pixel: sparks, flares, orbits,
    // lines and stick figures any row; glows, blurs and spots a few.
    static int ReachOf(int mode)
    {
        if (mode & (PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE | EFFECT_GRAVIN | EFFECT_GRAVOUT | EFFECT_DBGLINES |
                    EFFECT_LINES | PSPEC_STICKMAN))
            return WINDOWH;
        return (mode & PMODE_GLOW) ? 5 : (mode & PMODE_BLUR) ? 3 : (mode & PMODE_BLOB) ? 1 : 0;
    }
    void PrepareTypeLooks();
    void PrepareHotGlows() noexcept;
    ParticleDraws DrawsOf(const Particle &part, const ParticleLook &look);
    const StickmanState *StickFigureOf(const Particle &part) const;
    void DrawParticle(const Band &band, int i, int nx, int ny, ParticleLook &look, const ParticleDraws &draws);
    bool DrawStickFigure(const Band &band, const Particle &part, int nx, int ny, ParticleLook &look);
    void DrawBlob(const Band &band, int nx, int ny, const ParticleLook &look);
    void DrawGlow(const Band &band, int nx, int ny, const ParticleLook &look);
    void DrawBlur(const Band &band, int nx, int ny, const ParticleLook &look);
    void DrawBlurInPairs(const Band &band, int nx, int ny, int r, int g, int b);
    void DrawSpark(const Band &band, const Particle &part, int nx, int ny, const ParticleLook &look, unsigned draw);
    void DrawFlare(const Band &band, const Particle &part, int nx, int ny, const ParticleLook &look, float fade,
                   unsigned draw);
    void DrawOrbit(const Band &band, const Particle &part, int nx, int ny, const ParticleLook &look,
                   int portalType);
    void DrawChannelLines(const Band &band, int i, int nx, int ny);
    void AccumulateFire(int nx, int ny, const ParticleLook &look);

    void DrawStreamline(const Band &band, int cx, int cy);
    void FadeFire();
};
