// The passes of a frame that are not particles, walls or signs: air, gravity field,
// fire, the pulse flash, gravity zones and gravity lensing; and the fire kernel.
#include <cmath>

#include "graphics/Renderer.h"
#include "simulation/FloatConversion.h"

// The drawing passes get their bodies in their own change; they keep their places in
// the frame order.
void Renderer::DrawAir()
{
}

void Renderer::DrawGravityField()
{
}

void Renderer::RenderFire()
{
}

void Renderer::DrawEmpFlash()
{
}

void Renderer::DrawGravityZones()
{
}

void Renderer::RenderGravityLensing(const Pixel *source)
{
}

void Renderer::ApplyGravityLensing()
{
    if (displayMode & DISPLAY_WARP)
        RenderGravityLensing(warpFrame);
}

// Each of the 16 sub-positions of a cell spreads a Gaussian over offsets −4..3 around
// it. Row and column 11 get no term, so the kernel sits half a pixel off centre.
void Renderer::PrepareFireKernel(float intensity)
{
    float kernel[12][12] = {};
    for (int sy = 0; sy < 4; sy++)
        for (int sx = 0; sx < 4; sx++)
            for (int dy = -4; dy < 4; dy++)
                for (int dx = -4; dx < 4; dx++)
                    kernel[sy + 4 + dy][sx + 4 + dx] += std::exp(-0.1f * float(dx * dx + dy * dy));
    const float scale = intensity * 15.9375f; // 255 / 16
    for (int row = 0; row < 12; row++)
        for (int column = 0; column < 12; column++)
            fireAlpha[row][column] = TruncateToInt(kernel[row][column] * scale);
}
