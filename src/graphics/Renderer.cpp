// The renderer's construction, its mode lists and words, one frame of the simulation
// view and the frame-level services.
#include "graphics/Renderer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"

namespace
{
// Only the rows of the simulation area, but at full window width, so one index addresses the same
// pixel here and in the frame.
constexpr int PERSISTENT_PIXELS = WINDOWW * YRES;
constexpr int FRAME_PIXELS = WINDOWW * WINDOWH;

unsigned OrOf(const std::vector<unsigned> &modes)
{
    unsigned word = 0;
    for (unsigned mode : modes)
        word |= mode;
    return word;
}

// Each colour channel lowered by one, a channel at 0 staying 0; four channels at once
// (the top byte of a pixel is always 0 and stays so).
inline Pixel FadedByOne(Pixel p)
{
    // Adding 0x7F to a channel's low seven bits sets its top bit unless they are all 0, and ORing
    // p covers a channel of exactly 0x80. No sum exceeds 0xFE, so nothing carries over. Shifted
    // down by 7, the mask is 1 for each nonzero channel: 0x050001 gives 0x800080, then 0x010001,
    // and fades to 0x040000.
    const Pixel nonZero = (((p & 0x007F7F7Fu) + 0x007F7F7Fu) | p) & 0x00808080u;
    return p - (nonZero >> 7);
}

// Takes at most eight stops, the size of the arrays. The 200-entry result belongs to the caller,
// which releases it with std::free.
unsigned char *MakeGradient(std::initializer_list<std::pair<Pixel, float>> stops)
{
    Pixel colours[8];
    float points[8];
    int count = 0;
    for (const auto &[colour, point] : stops)
    {
        colours[count] = colour;
        points[count] = point;
        count++;
    }
    return Canvas::GenerateGradient(colours, points, count, 200);
}
} // namespace

Renderer::Renderer(Canvas *canvas, Simulation *simulation)
    : simulation(simulation), canvas(canvas), graphicsCache(nullptr), renderMode(0),
      colourMode(COLOUR_DEFAULT), displayMode(0), fireGradient(nullptr), plasmaGradient(nullptr),
      gravityZonesEnabled(false), gravityFieldEnabled(false), decorationsEnabled(1), blackDecorations(false),
      debugLines(false), sampledColour(0xFFFFFFFF), highlightElement(0), zoomScopeSize(32),
      zoomEnabled(false), zoomFactor(8), frame(canvas ? canvas->GetFrame() : nullptr),
      persistentFrame(nullptr), warpFrame(nullptr), gridSize(0), drawingThreads(DrawingWorkers::AvailableParts())
{
    // The parentheses zero the buffer, so the first frames have no stray trail.
    persistentFrame = new Pixel[PERSISTENT_PIXELS]();
    warpFrame = new Pixel[FRAME_PIXELS]();
    std::memset(fireRed, 0, sizeof(fireRed));
    std::memset(fireGreen, 0, sizeof(fireGreen));
    std::memset(fireBlue, 0, sizeof(fireBlue));
    std::fill(std::begin(bandRowWeight), std::end(bandRowWeight), 0);
    // Each call recompiles the word, which ends as 0x0407F381, the OR of the three options.
    AddRenderMode(RENDER_BASC);
    AddRenderMode(RENDER_FIRE);
    AddRenderMode(RENDER_SPRK);
    BuildRenderPresets(renderPresets);
    graphicsCache = new ElementGraphicsCache[PT_NUM]();
    fireGradient = MakeGradient({{0xAF9F0F, 1.0f}, {0xDFBF6F, 0.9f}, {0x60300F, 0.5f}, {0x000000, 0.0f}});
    plasmaGradient = MakeGradient(
        {{0xAFFFFF, 1.0f}, {0xAFFFFF, 0.9f}, {0x301060, 0.5f}, {0x301040, 0.25f}, {0x000000, 0.0f}});
    PrepareFireKernel(1.0f);
}

Renderer::~Renderer()
{
    // The arrays made with new[] need delete[], the gradients std::free. The frame was obtained
    // from the canvas and is not released here.
    delete[] persistentFrame;
    delete[] warpFrame;
    delete[] graphicsCache;
    std::free(fireGradient);
    std::free(plasmaGradient);
}

// The buffers are cleared only when the last fire bit goes away, so that old fire does not
// reappear once a fire mode returns. This wipes the persistent trail too.
void Renderer::CompileRenderMode()
{
    const unsigned old = renderMode;
    renderMode = OrOf(renderModes);
    if (!(renderMode & unsigned(FIREMODE)) && (old & unsigned(FIREMODE)))
        ClearAccumulation();
}

// Likewise clears only when persistence is switched off, and takes the accumulated fire with it.
void Renderer::CompileDisplayMode()
{
    const unsigned old = displayMode;
    displayMode = OrOf(displayModes);
    if (!(displayMode & DISPLAY_PERS) && (old & DISPLAY_PERS))
        ClearAccumulation();
}

void Renderer::AddRenderMode(unsigned mode)
{
    if (std::find(renderModes.begin(), renderModes.end(), mode) != renderModes.end())
        return;
    renderModes.push_back(mode);
    CompileRenderMode();
}

// Removes every equal entry, as a list given to SetRenderModes may hold duplicates. Bits shared
// with a remaining mode stay in the word.
void Renderer::RemoveRenderMode(unsigned mode)
{
    std::erase(renderModes, mode);
    CompileRenderMode();
}

void Renderer::SetRenderModes(std::vector<unsigned> modes)
{
    renderModes = std::move(modes);
    CompileRenderMode();
}

// Entries with an air bit are dropped first, so a new air display replaces the old one: adding
// DISPLAY_AIRV to {DISPLAY_AIRP, DISPLAY_PERS} leaves {DISPLAY_PERS, DISPLAY_AIRV}, word 0x24.
void Renderer::AddDisplayMode(unsigned mode)
{
    // An equal entry ends the walk at once, even after air entries were dropped; the
    // word keeps their bits until the next recompile.
    for (auto entry = displayModes.begin(); entry != displayModes.end();)
    {
        if (*entry == mode)
            return;
        if (*entry & DISPLAY_AIR)
            entry = displayModes.erase(entry);
        else
            ++entry;
    }
    displayModes.push_back(mode);
    CompileDisplayMode();
}

void Renderer::RemoveDisplayMode(unsigned mode)
{
    std::erase(displayModes, mode);
    CompileDisplayMode();
}

void Renderer::SetDisplayModes(std::vector<unsigned> modes)
{
    displayModes = std::move(modes);
    CompileDisplayMode();
}

void Renderer::ClearScreen()
{
    if (canvas)
        canvas->Clear();
}

// The band's rows of the simulation area, faded by one, become the next frame's trail.
void Renderer::KeepTrail(const Band &band)
{
    // The trail buffer ends at row YRES, so a band reaching further is cut there, and one starting
    // below it copies nothing.
    const int end = std::min(band.bottom, YRES) * WINDOWW;
    for (int k = band.top * WINDOWW; k < end; k++)
        persistentFrame[k] = FadedByOne(frame[k]);
}

void Renderer::FinishFrame()
{
    DrawZoom();
}

// Relies on persistentFrame being allocated, so the constructor must create it before it adds
// modes. Its size is spelled out because sizeof would give that of the pointer.
void Renderer::ClearAccumulation()
{
    std::memset(fireRed, 0, sizeof(fireRed));
    std::memset(fireGreen, 0, sizeof(fireGreen));
    std::memset(fireBlue, 0, sizeof(fireBlue));
    std::memset(persistentFrame, 0, sizeof(Pixel) * PERSISTENT_PIXELS);
}

void Renderer::SampleColour(int x, int y)
{
    sampledColour = GetPixel(x, y);
}

// A position outside the window reads as 0, the same as a black pixel, and SampleColour stores it
// like any other.
Pixel Renderer::GetPixel(int x, int y) const
{
    if (x < 0 || x >= WINDOWW || y < 0 || y >= WINDOWH)
        return 0;
    return frame[y * WINDOWW + x];
}

ImageBuffer *Renderer::DumpFrame() const
{
    // Copied row by row, as frame rows are WINDOWW apart and image rows XRES; whatever lies beyond
    // the simulation area is left out. The caller owns the image.
    auto *image = new ImageBuffer(XRES, YRES);
    for (int y = 0; y < YRES; y++)
        std::memcpy(image->Buffer + y * XRES, frame + y * WINDOWW, sizeof(Pixel) * XRES);
    return image;
}
