/*
 * Fills the caller's array with complete view settings: a name, the render words and display bits
 * that are later ORed together, and one colour mode. An empty display list turns on no display
 * bits. The position in the array is what selects a preset, so reordering entries changes what
 * each index means.
 */
#include "graphics/RenderPreset.h"

#include "graphics/RenderModes.h"

void BuildRenderPresets(RenderPreset (&presets)[RENDER_PRESET_COUNT])
{
    presets[0] = {"Alternative Velocity Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRC}, COLOUR_DEFAULT};
    presets[1] = {"Velocity Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRV}, COLOUR_DEFAULT};
    presets[2] = {"Pressure Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_AIRP}, COLOUR_DEFAULT};
    presets[3] = {"Persistent Display", {RENDER_EFFE, RENDER_BASC}, {DISPLAY_PERS}, COLOUR_DEFAULT};
    presets[4] = {"Fire Display", {RENDER_FIRE, RENDER_SPRK, RENDER_EFFE, RENDER_BASC}, {}, COLOUR_DEFAULT};
    // RENDER_BLOB takes the place of RENDER_BASC, which every other preset lists.
    presets[5] = {"Blob Display", {RENDER_FIRE, RENDER_SPRK, RENDER_EFFE, RENDER_BLOB}, {}, COLOUR_DEFAULT};
    presets[6] = {"Heat Display", {RENDER_BASC}, {DISPLAY_AIRH}, COLOUR_HEAT};
    presets[7] = {"Fancy Display",
                  {RENDER_FIRE, RENDER_SPRK, RENDER_GLOW, RENDER_BLUR, RENDER_EFFE, RENDER_BASC},
                  {DISPLAY_WARP},
                  COLOUR_DEFAULT};
    presets[8] = {"Nothing Display", {RENDER_BASC}, {}, COLOUR_DEFAULT};
    presets[9] = {"Heat Gradient Display", {RENDER_BASC}, {}, COLOUR_GRAD};
    presets[10] = {"Life Gradient Display", {RENDER_BASC}, {}, COLOUR_LIFE};
}
