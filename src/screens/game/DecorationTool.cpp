/*
 * Forwards each stroke to the simulation's decoration primitives, with the current colour split
 * into its channels. Stamps, lines and boxes pass toolID along as the blend mode; a fill instead
 * reads the renderer's frame to learn which colour to replace.
 */
#include "screens/game/DecorationTool.h"

#include "graphics/Pixel.h"
#include "graphics/Renderer.h"
#include "simulation/DecorationMode.h"
#include "simulation/Simulation.h"

DecorationTool::DecorationTool(Renderer *renderer, int toolID, std::string name, std::string description, int red,
                               int green, int blue, std::string identifier, IconGenerator iconGenerator)
    : Tool(toolID, std::move(name), std::move(description), red, green, blue, std::move(identifier), iconGenerator),
      colour(0, 0, 0, 0), renderer(renderer)
{
}

void DecorationTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
    if (brush)
        sim->DecorateBrush(position.X, position.Y, colour.Red, colour.Green, colour.Blue, colour.Alpha, toolID, brush);
}

void DecorationTool::DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool)
{
    if (brush)
        sim->DecorateLine(position1.X, position1.Y, position2.X, position2.Y, colour.Red, colour.Green, colour.Blue,
                          colour.Alpha, toolID, brush);
}

void DecorationTool::DrawRect(Simulation *sim, Brush *, ui::Point position1, ui::Point position2)
{
    sim->DecorateBox(position1.X, position1.Y, position2.X, position2.Y, colour.Red, colour.Green, colour.Blue,
                     colour.Alpha, toolID);
}

void DecorationTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
    // The point indexes the frame directly below, so it must lie inside the area.
    if (!renderer || !InArea(position.X, position.Y))
        return;
    // Rows are WINDOWW pixels wide: point (3, 2) reads entry 2 * WINDOWW + 3.
    const Pixel shown = renderer->frame[position.Y * WINDOWW + position.X];
    // DecorateFill receives no tool id, so clearing is expressed as a fill with all four channels
    // zero.
    const ui::Colour fill = toolID == DECO_CLEAR ? ui::Colour(0, 0, 0, 0) : colour;
    sim->DecorateFill(renderer->frame, position.X, position.Y, fill.Red, fill.Green, fill.Blue, fill.Alpha,
                      PixR(shown), PixG(shown), PixB(shown));
}
