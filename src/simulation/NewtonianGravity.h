// Newtonian gravity: the field of the mass map, computed by FFT on a worker thread.
//
// The field is the convolution of the mass map with an inverse-square kernel,
// done on a zero-padded 800 by 450 grid. Once a frame the main thread hands the
// worker the new mass map and takes the last finished field (one frame or more
// behind) by swapping buffers under the mutex; it never waits for a computation.
// Cells inside closed boxes of GRAVITY WALL are masked out.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "simulation/SimulationConfig.h"

class NewtonianGravity
{
public:
    // Worker-owned grids (row-major, 400 a row), passed to the main thread only
    // by the swaps of ExchangeWithThread.
    float *threadPreviousMass; // the masked mass of the last computation
    float *threadMass;         // the mass the next computation works from
    float *threadGravityX;
    float *threadGravityY;
    float *threadGravityMagnitude;
    int resultChanged; // the last computation produced a new field

    std::thread worker;
    std::mutex mutex; // guards resultReady, stopRequested and the swaps
    std::condition_variable wake;
    int resultReady;   // a computation finished that the main thread has not taken
    int stopRequested; // the worker is asked to end
    int fftReady;      // the FFT workspace and plans exist

    unsigned gravityMask[YCELLS][XCELLS]; // all ones where the field applies, 0 where masked

    // Main-thread grids (row-major, 400 a row); they change address at every
    // exchange that takes a new field.
    float *massMap; // this frame's mass, filled by the particle loop and tools
    float *gravityMagnitude;
    float *gravityY;
    float *gravityX;
    unsigned char (*walls)[XCELLS]; // the simulation's live wall map

    unsigned char threadWalls[YCELLS][XCELLS]; // the walls of the last computation
    int enabled;                               // the worker runs

    NewtonianGravity();
    // Stops and joins a running worker, then frees everything.
    ~NewtonianGravity();
    NewtonianGravity(const NewtonianGravity &) = delete;
    NewtonianGravity &operator=(const NewtonianGravity &) = delete;

    // (Re)starts the worker with a cleared field; plans are kept from earlier runs.
    void StartThread();
    // Stops and joins the worker when it runs; clears the field in every case.
    void StopThread();
    // Once a frame, main thread: takes a finished field, hands over the mass map
    // and clears the mass map for this frame. The four main-thread grids may move:
    // holders of their addresses (the Simulation) take them again afterwards.
    void ExchangeWithThread();
    // Zeroes the four main-thread grids and lets the field apply everywhere.
    void Clear();
    // Rebuilds gravityMask from the walls: GRAVITY WALL cells and the regions they
    // enclose are masked.
    void BuildMask();
    static void ResampleBilinear(const float *src, float *dst, int srcWidth, int srcHeight, int width,
                                 int height);

    // The worker's own steps, callable directly only while no worker runs (the
    // benchmark times them): make the FFT workspace and plans once, and compute
    // the thread grids from threadMass.
    void BuildWorkspace();
    void ComputeField();

private:
    struct Workspace;
    Workspace *fft; // FFTW arrays and plans, made by the worker on its first start

    // Snapshots the main thread hands to the worker under the mutex, so the worker
    // never reads the live walls or mask while they change.
    unsigned char wallsInput[YCELLS][XCELLS];
    unsigned gravityMaskInput[YCELLS][XCELLS];
    unsigned maskVersion;      // bumped whenever gravityMask changes
    unsigned maskInputVersion; // the version gravityMaskInput holds

    void ClearMainGrids();
    void TakeSnapshots();
    void WorkerMain();
};
