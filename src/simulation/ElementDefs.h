// Property bits of element records and the function types of element behaviour.
#pragma once

#include "simulation/SimulationConfig.h"

class Simulation;
class Renderer;
class ImageBuffer;
struct Particle;

constexpr int TYPE_PART = 0x1;
constexpr int TYPE_LIQUID = 0x2;
constexpr int TYPE_SOLID = 0x4;
constexpr int TYPE_GAS = 0x8;
constexpr int TYPE_ENERGY = 0x10;
constexpr int PROP_CONDUCTS = 0x20;
constexpr int PROP_BLACK = 0x40;
constexpr int PROP_NEUTPENETRATE = 0x80;
constexpr int PROP_NEUTABSORB = 0x100;
constexpr int PROP_NEUTPASS = 0x200;
constexpr int PROP_DEADLY = 0x400;
constexpr int PROP_HOT_GLOW = 0x800;
constexpr int PROP_LIFE = 0x1000;
constexpr int PROP_RADIOACTIVE = 0x2000;
constexpr int PROP_LIFE_DEC = 0x4000;
constexpr int PROP_LIFE_KILL = 0x8000;
constexpr int PROP_LIFE_KILL_DEC = 0x10000;
constexpr int PROP_SPARKSETTLE = 0x20000;
constexpr int PROP_NOAMBHEAT = 0x40000;
constexpr int PROP_DRAWONCTYPE = 0x80000;
constexpr int PROP_NOCTYPEDRAW = 0x100000;

// Transition target asking the particle loop for the element's own rule.
constexpr int ST = 256;
constexpr int NT = -1;  // no transition

// Pixel-mode bits written by graphics functions and read by the renderer.
constexpr int PMODE = 0x00000FFF;
constexpr int PMODE_NONE = 0x00000000;
constexpr int PMODE_FLAT = 0x00000001;
constexpr int PMODE_BLOB = 0x00000002;
constexpr int PMODE_BLUR = 0x00000004;
constexpr int PMODE_GLOW = 0x00000008;
constexpr int PMODE_SPARK = 0x00000010;
constexpr int PMODE_FLARE = 0x00000020;
constexpr int PMODE_LFLARE = 0x00000040;
constexpr int PMODE_ADD = 0x00000080;
constexpr int PMODE_BLEND = 0x00000100;
constexpr int PSPEC_STICKMAN = 0x00000200;
constexpr int OPTIONS = 0x0000F000;
constexpr int NO_DECO = 0x00001000;
constexpr int DECO_FIRE = 0x00002000;
constexpr int FIREMODE = 0x00FF0000;
constexpr int FIRE_ADD = 0x00010000;
constexpr int FIRE_BLEND = 0x00020000;
constexpr int FIRE_SPARK = 0x00040000;
constexpr int EFFECT = 0xFF000000;
constexpr int EFFECT_GRAVIN = 0x01000000;
constexpr int EFFECT_GRAVOUT = 0x02000000;
constexpr int EFFECT_LINES = 0x04000000;
constexpr int EFFECT_DBGLINES = 0x08000000;

// Called for every live particle inside the inner area; a nonzero result ends its step.
typedef int (*ElementUpdateFunction)(Simulation *sim, int i, int x, int y, int emptyNeighbourCount,
                                     int unlikeNeighbourCount, Particle *parts, int pmap[YRES][XRES]);

// Fills the pixel mode and the colour and fire channels of one particle; a nonzero
// result lets the renderer keep the outputs for the whole type.
typedef int (*ElementGraphicsFunction)(Renderer *ren, Particle *cpart, int nx, int ny, int *pixelMode,
                                       int *colourA, int *colourR, int *colourG, int *colourB, int *fireA,
                                       int *fireR, int *fireG, int *fireB);

// Makes a new menu icon of the given size; the caller owns it.
typedef ImageBuffer *(*IconGeneratorFunction)(int width, int height);
