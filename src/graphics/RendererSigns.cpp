// Signs and the zoom window.
#include "graphics/Renderer.h"

// Both overlays get their bodies in their own change; they keep their places in the
// frame (signs after the effects, the zoom window in FinishFrame).
void Renderer::DrawSigns()
{
}

void Renderer::DrawZoom()
{
}
