#include "simulation/NewtonianGravity.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <fftw3.h>

#include "simulation/CellLanes.h"
#include "simulation/ScanlineFlood.h"
#include "simulation/WallType.h"

namespace
{
constexpr int CELLS = XCELLS * YCELLS;
// The padded transform grid: twice the cell grid each way, so that the circular
// convolution does not wrap masses onto the far side.
constexpr int PAD_W = 2 * XCELLS;
constexpr int PAD_H = 2 * YCELLS;
constexpr int PAD_CELLS = PAD_W * PAD_H;
constexpr int SPECTRUM_W = PAD_W / 2 + 1; // complex values of a transformed row
constexpr int SPECTRUM_CELLS = PAD_H * SPECTRUM_W;
constexpr int HALF_CELLS = YCELLS * PAD_W; // 225 padded rows

// Scaled so that after the unnormalised backward transform (a factor of
// 800 x 450) the field of a unit mass at distance d is 0.6673 / d^2.
constexpr float KERNEL_SCALE = -1.8536111e-6f;

// FFTW's planner is not thread-safe: every plan is made and destroyed under this lock.
std::mutex &PlannerMutex()
{
    static std::mutex planner;
    return planner;
}

// The working plans are measured: the planner keeps what it learned for the
// process, so only the first simulation to start gravity pays for it. The
// kernel is transformed once per object, so its plans are only estimated.
constexpr unsigned PLANNING_FLAGS = FFTW_MEASURE;
constexpr unsigned KERNEL_PLANNING_FLAGS = FFTW_ESTIMATE;

float *NewGrid()
{
    return new float[CELLS]();
}

void ZeroGrid(float *grid)
{
    std::memset(grid, 0, sizeof(float) * CELLS);
}

// grid &= mask byte by byte, as MaskBytes does, but a whole cell at a time: the
// main thread masks two grids every frame. All-ones cells keep their value, 0
// cells become 0.
void MaskGrid(float *grid, const unsigned *mask)
{
    for (int i = 0; i < CELLS; i++)
        grid[i] = std::bit_cast<float>(std::bit_cast<std::uint32_t>(grid[i]) & std::uint32_t(mask[i]));
}

// product = a * b, value by value, two complex values in four lanes at a time.
void MultiplySpectra(const fftwf_complex *a, const fftwf_complex *b, fftwf_complex *product)
{
    using Lanes = CellLanes<4>;
    using F = Lanes::Float;
    static_assert(SPECTRUM_CELLS % 2 == 0);
    const F sign = {-1.0f, 1.0f, -1.0f, 1.0f};
    for (int i = 0; i < SPECTRUM_CELLS; i += 2)
    {
        const F v = Lanes::Load(&a[i][0]), k = Lanes::Load(&b[i][0]);
        const F swapped = __builtin_shufflevector(v, v, 1, 0, 3, 2);  // im, re
        const F kernelRe = __builtin_shufflevector(k, k, 0, 0, 2, 2); // kr, kr
        const F kernelIm = __builtin_shufflevector(k, k, 1, 1, 3, 3); // ki, ki
        // (re kr - im ki, im kr + re ki)
        Lanes::Store(&product[i][0], v * kernelRe + sign * (swapped * kernelIm));
    }
}
} // namespace

// The transforms of the padded grid, split into their row and column passes so
// that the all-zero half of the mass rows and the unused half of the field rows
// are never transformed: the masses fill only rows 225..449 and the field is read
// only from rows 0..224. The result is the same circular convolution as the
// full two-dimensional transforms.
struct NewtonianGravity::Workspace
{
    float *massRows = nullptr;            // padded rows 225..449: 225 rows of 800, masses in columns 400..799
    fftwf_complex *rowSpectrum = nullptr; // 450 x 401, rows 0..224 always 0
    fftwf_complex *kernelSpectrumX = nullptr;
    fftwf_complex *kernelSpectrumY = nullptr;
    fftwf_complex *massSpectrum = nullptr;
    fftwf_complex *productX = nullptr;
    fftwf_complex *productY = nullptr;
    float *outputX = nullptr; // field rows 0..224 of 800
    float *outputY = nullptr;
    fftwf_plan massRowsForward = nullptr;    // r2c of the 225 mass rows
    fftwf_plan massColumnsForward = nullptr; // c2c of the 401 columns, rowSpectrum -> massSpectrum
    fftwf_plan columnsBackwardX = nullptr;   // c2c of the 401 columns of productX, in place
    fftwf_plan columnsBackwardY = nullptr;
    fftwf_plan rowsBackwardX = nullptr; // c2r of rows 0..224 of productX into outputX
    fftwf_plan rowsBackwardY = nullptr;

    ~Workspace()
    {
        {
            std::lock_guard<std::mutex> planning(PlannerMutex());
            for (fftwf_plan plan : {massRowsForward, massColumnsForward, columnsBackwardX, columnsBackwardY,
                                    rowsBackwardX, rowsBackwardY})
                if (plan)
                    fftwf_destroy_plan(plan);
        }
        fftwf_free(massRows);
        fftwf_free(outputX);
        fftwf_free(outputY);
        for (fftwf_complex *spectrum :
             {rowSpectrum, kernelSpectrumX, kernelSpectrumY, massSpectrum, productX, productY})
            fftwf_free(spectrum);
    }

    bool Allocate()
    {
        massRows = fftwf_alloc_real(HALF_CELLS);
        outputX = fftwf_alloc_real(HALF_CELLS);
        outputY = fftwf_alloc_real(HALF_CELLS);
        rowSpectrum = fftwf_alloc_complex(SPECTRUM_CELLS);
        kernelSpectrumX = fftwf_alloc_complex(SPECTRUM_CELLS);
        kernelSpectrumY = fftwf_alloc_complex(SPECTRUM_CELLS);
        massSpectrum = fftwf_alloc_complex(SPECTRUM_CELLS);
        productX = fftwf_alloc_complex(SPECTRUM_CELLS);
        productY = fftwf_alloc_complex(SPECTRUM_CELLS);
        return massRows && outputX && outputY && rowSpectrum && kernelSpectrumX && kernelSpectrumY &&
               massSpectrum && productX && productY;
    }

    // Called with the planner lock held. Planning may scribble over the arrays.
    bool Plan()
    {
        const int rowLength[] = {PAD_W}, columnLength[] = {PAD_H};
        massRowsForward = fftwf_plan_many_dft_r2c(1, rowLength, YCELLS, massRows, nullptr, 1, PAD_W,
                                                  rowSpectrum + YCELLS * SPECTRUM_W, nullptr, 1, SPECTRUM_W,
                                                  PLANNING_FLAGS);
        massColumnsForward =
            fftwf_plan_many_dft(1, columnLength, SPECTRUM_W, rowSpectrum, nullptr, SPECTRUM_W, 1,
                                massSpectrum, nullptr, SPECTRUM_W, 1, FFTW_FORWARD, PLANNING_FLAGS);
        columnsBackwardX =
            fftwf_plan_many_dft(1, columnLength, SPECTRUM_W, productX, nullptr, SPECTRUM_W, 1, productX,
                                nullptr, SPECTRUM_W, 1, FFTW_BACKWARD, PLANNING_FLAGS);
        columnsBackwardY =
            fftwf_plan_many_dft(1, columnLength, SPECTRUM_W, productY, nullptr, SPECTRUM_W, 1, productY,
                                nullptr, SPECTRUM_W, 1, FFTW_BACKWARD, PLANNING_FLAGS);
        rowsBackwardX = fftwf_plan_many_dft_c2r(1, rowLength, YCELLS, productX, nullptr, 1, SPECTRUM_W,
                                                outputX, nullptr, 1, PAD_W, PLANNING_FLAGS);
        rowsBackwardY = fftwf_plan_many_dft_c2r(1, rowLength, YCELLS, productY, nullptr, 1, SPECTRUM_W,
                                                outputY, nullptr, 1, PAD_W, PLANNING_FLAGS);
        return massRowsForward && massColumnsForward && columnsBackwardX && columnsBackwardY &&
               rowsBackwardX && rowsBackwardY;
    }
};

NewtonianGravity::NewtonianGravity()
    : threadPreviousMass(NewGrid()), threadMass(NewGrid()), threadGravityX(NewGrid()),
      threadGravityY(NewGrid()), threadGravityMagnitude(NewGrid()), resultChanged(0), resultReady(0),
      stopRequested(0), fftReady(0), massMap(NewGrid()), gravityMagnitude(NewGrid()), gravityY(NewGrid()),
      gravityX(NewGrid()), walls(nullptr), enabled(0), fft(nullptr), maskVersion(0), maskInputVersion(0)
{
    std::fill(&gravityMask[0][0], &gravityMask[0][0] + CELLS, ~0u);
    std::fill(&gravityMaskInput[0][0], &gravityMaskInput[0][0] + CELLS, ~0u);
    std::memset(threadWalls, 0, sizeof(threadWalls));
    std::memset(wallsInput, 0, sizeof(wallsInput));
}

NewtonianGravity::~NewtonianGravity()
{
    StopThread();
    delete fft;
    for (float *grid : {threadPreviousMass, threadMass, threadGravityX, threadGravityY,
                        threadGravityMagnitude, massMap, gravityMagnitude, gravityY, gravityX})
        delete[] grid;
}

void NewtonianGravity::ClearMainGrids()
{
    ZeroGrid(gravityY);
    ZeroGrid(gravityX);
    ZeroGrid(gravityMagnitude);
    ZeroGrid(massMap);
}

void NewtonianGravity::Clear()
{
    ClearMainGrids();
    std::fill(&gravityMask[0][0], &gravityMask[0][0] + CELLS, ~0u);
    maskVersion++;
}

void NewtonianGravity::TakeSnapshots()
{
    if (walls)
        std::memcpy(wallsInput, walls, sizeof(wallsInput));
    else
        std::memset(wallsInput, 0, sizeof(wallsInput));
    if (maskInputVersion != maskVersion)
    {
        std::memcpy(gravityMaskInput, gravityMask, sizeof(gravityMaskInput));
        maskInputVersion = maskVersion;
    }
}

void NewtonianGravity::StartThread()
{
    if (worker.joinable())
        StopThread();
    stopRequested = 0;
    resultReady = 0;
    TakeSnapshots();
    worker = std::thread(&NewtonianGravity::WorkerMain, this);
    enabled = 1;
    ClearMainGrids();
}

void NewtonianGravity::StopThread()
{
    if (worker.joinable())
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopRequested = 1;
        }
        wake.notify_one();
        worker.join();
        enabled = 0;
    }
    ClearMainGrids();
}

void NewtonianGravity::ExchangeWithThread()
{
    if (!enabled)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (resultReady)
        {
            if (resultChanged)
            {
                std::swap(gravityY, threadGravityY);
                std::swap(gravityX, threadGravityX);
                std::swap(gravityMagnitude, threadGravityMagnitude);
            }
            std::swap(massMap, threadMass);
            TakeSnapshots();
            resultReady = 0;
            wake.notify_one();
        }
    }
    MaskGrid(gravityY, &gravityMask[0][0]);
    MaskGrid(gravityX, &gravityMask[0][0]);
    // A mass map the worker did not take is dropped with the rest.
    ZeroGrid(massMap);
}

void NewtonianGravity::WorkerMain()
{
    ZeroGrid(threadPreviousMass);
    ZeroGrid(threadMass);
    ZeroGrid(threadGravityX);
    ZeroGrid(threadGravityY);
    ZeroGrid(threadGravityMagnitude);
    if (!fftReady)
        BuildWorkspace();
    for (;;)
    {
        ComputeField();
        std::unique_lock<std::mutex> lock(mutex);
        resultReady = 1;
        // Waiting on the flags themselves (not on one signal) loses no exchange that
        // comes before the wait starts, and ignores spurious wake-ups.
        wake.wait(lock, [this] { return stopRequested || !resultReady; });
        if (stopRequested)
            return;
    }
}

void NewtonianGravity::BuildWorkspace()
{
    auto workspace = std::make_unique<Workspace>();
    Workspace &w = *workspace;
    float *kernelX = fftwf_alloc_real(PAD_CELLS);
    float *kernelY = fftwf_alloc_real(PAD_CELLS);
    bool ready = kernelX && kernelY && w.Allocate();
    fftwf_plan kernelForwardX = nullptr, kernelForwardY = nullptr;
    if (ready)
    {
        std::lock_guard<std::mutex> planning(PlannerMutex());
        kernelForwardX =
            fftwf_plan_dft_r2c_2d(PAD_H, PAD_W, kernelX, w.kernelSpectrumX, KERNEL_PLANNING_FLAGS);
        kernelForwardY =
            fftwf_plan_dft_r2c_2d(PAD_H, PAD_W, kernelY, w.kernelSpectrumY, KERNEL_PLANNING_FLAGS);
        ready = kernelForwardX && kernelForwardY && w.Plan();
    }
    if (ready)
    {
        // The displacement (a, b) from a mass, centred on (400, 225); the centre itself is 0.
        for (int i = 0; i < PAD_H; i++)
            for (int j = 0; j < PAD_W; j++)
            {
                const float a = float(j - XCELLS), b = float(i - YCELLS);
                float kx = 0.0f, ky = 0.0f;
                if (i != YCELLS || j != XCELLS)
                {
                    const float r = std::sqrt(a * a + b * b);
                    kx = a * KERNEL_SCALE / (r * r * r);
                    ky = b * KERNEL_SCALE / (r * r * r);
                }
                kernelX[i * PAD_W + j] = kx;
                kernelY[i * PAD_W + j] = ky;
            }
        fftwf_execute(kernelForwardX);
        fftwf_execute(kernelForwardY);
        std::memset(w.massRows, 0, sizeof(float) * HALF_CELLS);
        std::memset(w.rowSpectrum, 0, sizeof(fftwf_complex) * SPECTRUM_CELLS);
    }
    {
        std::lock_guard<std::mutex> planning(PlannerMutex());
        for (fftwf_plan plan : {kernelForwardX, kernelForwardY})
            if (plan)
                fftwf_destroy_plan(plan);
    }
    fftwf_free(kernelX);
    fftwf_free(kernelY);
    // Without a workspace the field stays zero rather than failing the simulation.
    if (ready)
    {
        fft = workspace.release();
        fftReady = 1;
    }
}

void NewtonianGravity::ComputeField()
{
    const bool massChanged = !std::equal(threadMass, threadMass + CELLS, threadPreviousMass);
    const bool wallsChanged = std::memcmp(wallsInput, threadWalls, sizeof(threadWalls)) != 0;
    if (!fftReady || (!massChanged && !wallsChanged))
    {
        resultChanged = 0;
        std::memcpy(threadPreviousMass, threadMass, sizeof(float) * CELLS);
        std::memcpy(threadWalls, wallsInput, sizeof(threadWalls));
        return;
    }
    resultChanged = 1;
    MaskGrid(threadMass, &gravityMaskInput[0][0]);

    Workspace &w = *fft;
    // Mass row y is padded row 225 + y, its masses in columns 400..799.
    for (int y = 0; y < YCELLS; y++)
        std::memcpy(w.massRows + y * PAD_W + XCELLS, threadMass + y * XCELLS, sizeof(float) * XCELLS);
    fftwf_execute(w.massRowsForward);
    fftwf_execute(w.massColumnsForward);
    MultiplySpectra(w.massSpectrum, w.kernelSpectrumX, w.productX);
    MultiplySpectra(w.massSpectrum, w.kernelSpectrumY, w.productY);
    fftwf_execute(w.columnsBackwardX);
    fftwf_execute(w.columnsBackwardY);
    fftwf_execute(w.rowsBackwardX);
    fftwf_execute(w.rowsBackwardY);
    for (int y = 0; y < YCELLS; y++)
        for (int x = 0; x < XCELLS; x++)
        {
            const float gx = w.outputX[y * PAD_W + x], gy = w.outputY[y * PAD_W + x];
            threadGravityX[y * XCELLS + x] = gx;
            threadGravityY[y * XCELLS + x] = gy;
            threadGravityMagnitude[y * XCELLS + x] = std::sqrt(gx * gx + gy * gy);
        }
    std::memcpy(threadPreviousMass, threadMass, sizeof(float) * CELLS);
    std::memcpy(threadWalls, wallsInput, sizeof(threadWalls));
}

void NewtonianGravity::BuildMask()
{
    maskVersion++;
    if (!walls)
    {
        std::fill(&gravityMask[0][0], &gravityMask[0][0] + CELLS, ~0u);
        return;
    }
    auto isWall = [this](int x, int y) { return walls[y][x] == WL_GRAV; };
    std::vector<int> region(CELLS, -1); // the region of each visited cell
    std::vector<char> regionOpen;
    std::vector<SpanFrame> frames;
    auto visited = [&region](int x, int y) { return region[y * XCELLS + x] >= 0; };
    auto open = [&](int x, int y) { return !visited(x, y) && !isWall(x, y); };
    const FloodBounds bounds{0, XCELLS - 1, 0, YCELLS - 1};

    for (int sx = 0; sx < XCELLS; sx++)
        for (int sy = 0; sy < YCELLS; sy++)
        {
            if (!open(sx, sy))
                continue;
            const int id = int(regionOpen.size());
            regionOpen.push_back(0);
            auto claim = [&](int x1, int x2, int y)
            {
                // A region reaching any border cell is open, whichever side it reaches.
                if (y == 0 || y == YCELLS - 1 || x1 == 0 || x2 == XCELLS - 1)
                    regionOpen[id] = 1;
                for (int x = x1; x <= x2; x++)
                    region[y * XCELLS + x] = id;
                return true;
            };
            FloodSpansInRecursiveOrder(frames, sx, sy, bounds, 1, open, claim, open);
        }

    for (int i = 0; i < CELLS; i++)
    {
        const int id = region[i];
        (&gravityMask[0][0])[i] = id >= 0 && regionOpen[id] ? ~0u : 0u;
    }
}

void NewtonianGravity::ResampleBilinear(const float *src, float *dst, int srcWidth, int srcHeight, int width,
                                        int height)
{
    if (!src || !dst || srcWidth <= 0 || srcHeight <= 0 || width <= 0 || height <= 0)
        return;
    const float scaleX = float(srcWidth) / float(width), scaleY = float(srcHeight) / float(height);
    for (int i = 0; i < height; i++)
    {
        const float v = scaleY * float(i);
        const int y0 = std::min(int(std::floor(v)), srcHeight - 1);
        const int y1 = std::min(int(std::ceil(v)), srcHeight - 1);
        const float fy = v - float(y0);
        for (int j = 0; j < width; j++)
        {
            const float u = scaleX * float(j);
            const int x0 = std::min(int(std::floor(u)), srcWidth - 1);
            const int x1 = std::min(int(std::ceil(u)), srcWidth - 1);
            const float fx = u - float(x0);
            const float top = src[y0 * srcWidth + x0] * (1.0f - fx) + src[y0 * srcWidth + x1] * fx;
            const float bottom = src[y1 * srcWidth + x0] * (1.0f - fx) + src[y1 * srcWidth + x1] * fx;
            dst[i * width + j] = top * (1.0f - fy) + bottom * fy;
        }
    }
}
