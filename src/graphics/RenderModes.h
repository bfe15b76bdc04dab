// The render options, display bits and colour modes of the renderer.
//
// A render option is a ready-made render word in the layout of the pixel-mode bits
// (ElementDefs.h); the render word is the OR of the render-mode list, the display word
// the OR of the display-mode list. The colour mode is a single value.
#pragma once

#include "simulation/ElementDefs.h"

constexpr unsigned RENDER_EFFE =
    unsigned(OPTIONS | EFFECT | PSPEC_STICKMAN | PMODE_LFLARE | PMODE_FLARE | PMODE_SPARK);
constexpr unsigned RENDER_FIRE = OPTIONS | FIRE_ADD | FIRE_BLEND | PSPEC_STICKMAN | PMODE_BLEND | PMODE_ADD;
constexpr unsigned RENDER_SPRK = OPTIONS | FIRE_SPARK | PSPEC_STICKMAN | PMODE_BLEND | PMODE_ADD;
constexpr unsigned RENDER_GLOW = OPTIONS | PSPEC_STICKMAN | PMODE_BLEND | PMODE_ADD | PMODE_GLOW;
constexpr unsigned RENDER_BLUR = OPTIONS | PSPEC_STICKMAN | PMODE_BLEND | PMODE_ADD | PMODE_BLUR;
constexpr unsigned RENDER_BLOB = OPTIONS | PSPEC_STICKMAN | PMODE_BLEND | PMODE_ADD | PMODE_BLOB;
constexpr unsigned RENDER_BASC =
    OPTIONS | EFFECT_LINES | PSPEC_STICKMAN | PMODE_BLEND | PMODE_ADD | PMODE_FLAT;
constexpr unsigned RENDER_NONE = OPTIONS | PSPEC_STICKMAN | PMODE_FLAT;

static_assert(RENDER_EFFE == 0xFF00F270u && RENDER_FIRE == 0x3F380u && RENDER_SPRK == 0x4F380u);
static_assert(RENDER_GLOW == 0xF388u && RENDER_BLUR == 0xF384u && RENDER_BLOB == 0xF382u);
static_assert(RENDER_BASC == 0x0400F381u && RENDER_NONE == 0xF201u);

constexpr unsigned DISPLAY_AIRC = 0x01; // alternative air velocity
constexpr unsigned DISPLAY_AIRP = 0x02; // pressure
constexpr unsigned DISPLAY_AIRV = 0x04; // velocity
constexpr unsigned DISPLAY_AIRH = 0x08; // air heat
constexpr unsigned DISPLAY_AIR = 0x0F;  // any of the four air displays
constexpr unsigned DISPLAY_WARP = 0x10; // gravity lensing
constexpr unsigned DISPLAY_PERS = 0x20; // persistent trails
constexpr unsigned DISPLAY_EFFE = 0x40; // for scripts only; no drawing step tests it

constexpr unsigned COLOUR_DEFAULT = 0;
constexpr unsigned COLOUR_HEAT = 1;
constexpr unsigned COLOUR_LIFE = 2;
constexpr unsigned COLOUR_GRAD = 4;
constexpr unsigned COLOUR_BASC = 8;
