/*
 * Forwards strokes to the simulation's tool functions, passing toolID and strength along with the
 * positions. Points and lines need a brush and do nothing without one, while a box ignores the
 * brush and is given by its two corners alone. Click and DrawFill do nothing here, so a derived
 * tool that wants them has to override them.
 */
#include "screens/game/Tool.h"

#include "simulation/Simulation.h"

Tool::Tool(int toolID, std::string name, std::string description, int red, int green, int blue,
           std::string identifier, IconGenerator iconGenerator)
    : iconGenerator(iconGenerator), toolID(toolID), name(std::move(name)), description(std::move(description)),
      strength(1.0f), blocky(false), identifier(std::move(identifier)), colourRed(red), colourGreen(green),
      colourBlue(blue)
{
}

ImageBuffer *Tool::GetTexture(int width, int height)
{
    return iconGenerator ? iconGenerator(toolID, width, height) : nullptr;
}

void Tool::Click(Simulation *, Brush *, ui::Point)
{
}

void Tool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
    if (brush)
        sim->ApplyToolBrush(position.X, position.Y, toolID, brush, strength);
}

void Tool::DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool)
{
    if (brush)
        sim->ApplyToolLine(position1.X, position1.Y, position2.X, position2.Y, toolID, brush, strength);
}

void Tool::DrawRect(Simulation *sim, Brush *, ui::Point position1, ui::Point position2)
{
    sim->ApplyToolBox(position1.X, position1.Y, position2.X, position2.Y, toolID, strength);
}

void Tool::DrawFill(Simulation *, Brush *, ui::Point)
{
}
