#pragma once

#include "simulation/Element.h"

// Bits of a pipe's tmp above the stored type (low byte).
constexpr int PIPE_LEAD = 0x100;       // the pipes this one builds get a fixed flow direction
constexpr int PIPE_FIXEDOUT = 0x200;   // bits 10..12 hold j: push towards direction 7 - j
constexpr int PIPE_FIXEDBACK = 0x2000; // bits 14..16 hold the direction back
constexpr int PPIP_FLIPPED = 0x1000000;
constexpr int PPIP_HELD = 0x2000000;     // switched off
constexpr int PPIP_ASK_FLIP = 0x4000000; // requests, consumed by the next update
constexpr int PPIP_ASK_HOLD = 0x8000000;
constexpr int PPIP_ASK_RUN = 0x10000000;
constexpr int PPIP_ASK_BITS = PPIP_ASK_FLIP | PPIP_ASK_HOLD | PPIP_ASK_RUN;
// The spark commands of the trigger flood (INST, NSCN, PSCN): the frame start moves
// them three bits down, onto PPIP_ASK_FLIP, PPIP_ASK_HOLD and PPIP_ASK_RUN.
constexpr unsigned PPIP_SPARK_BITS = 0xE0000000u;

class Element_PIPE : public Element
{
public:
    Element_PIPE();

    // The update of PIPE and PPIP: stale content, switching requests, laying bricks,
    // waiting for an exit, the build scan and the flow step. Always 0.
    static int Update(Simulation *sim, int i, int x, int y, int emptyNeighbourCount, int unlikeNeighbourCount,
                      Particle *parts, int pmap[YRES][XRES]);

    // The stored particle's look (the renderer's cached one, or its graphics through
    // the renderer's scratch particle), else the phase colour. Never cached: 0.
    static int Graphics(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode, int *colourA,
                        int *colourR, int *colourG, int *colourB, int *fireA, int *fireR, int *fireG,
                        int *fireB);

    // The phase after a built phase q (2 -> 3 -> 4 -> 2), and the phase before it.
    static constexpr int NextPhase(int q) { return (q - 1) % 3 + 2; }
    static constexpr int PreviousPhase(int q) { return q % 3 + 2; }

    // Pushes pipe p's stored particle along the pipe: at most two hops a push (h counts
    // them), into a neighbouring PRTI's slot direction h, or out of a fixed exit.
    // Pipes above the origin index o that receive it skip their own next push.
    static void MoveStoredAlong(Simulation *sim, int p, int h, int o);

    // Keeps the source particle in the pipe's storage fields: its type in the low byte
    // of tmp, temp, life in tmp2, tmp in pavg0 and ctype in pavg1. The caller removes
    // the source.
    static void StoreParticle(const Particle &source, Particle &pipe);

    // Writes the particle kept in source (a pipe or a STOR) into destination and empties
    // the source's type byte. Positions are not written.
    static void ReleaseStored(Simulation *sim, Particle &source, Particle &destination);

    // Moves the kept particle from one pipe to the next, unchanged.
    static void PassStored(Particle &source, Particle &destination);
};
