// The named presets that set the render modes, display modes and colour mode at once.
#pragma once

#include <string>
#include <vector>

struct RenderPreset
{
    std::string Name;
    std::vector<unsigned> RenderModes;
    std::vector<unsigned> DisplayModes;
    unsigned ColourMode = 0;
};

constexpr int RENDER_PRESET_COUNT = 11;

// The presets by index (the number keys and the render options screen select by index).
void BuildRenderPresets(RenderPreset (&presets)[RENDER_PRESET_COUNT]);
