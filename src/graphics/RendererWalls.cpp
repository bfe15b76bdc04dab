// The walls of the cell grid.
#include "graphics/Renderer.h"

// Walls get their looks in their own change; the pass keeps its place in the frame.
void Renderer::DrawWalls()
{
}
