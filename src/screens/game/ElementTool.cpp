/*
 * Hands strokes to the simulation's particle-creating calls, with toolID passed whole as the thing
 * to create. Stamps and lines follow the brush and do nothing without one; boxes and fills ignore
 * it, so they also work with a null brush. Icons come from one of two generator kinds, depending
 * on the constructor used.
 */
#include "screens/game/ElementTool.h"

#include "simulation/Simulation.h"

ElementTool::ElementTool(int toolID, std::string name, std::string description, int red, int green, int blue,
                         std::string identifier, IconGenerator iconGenerator)
    : Tool(toolID, std::move(name), std::move(description), red, green, blue, std::move(identifier), iconGenerator)
{
}

// The base class gets no generator here; this one has a different signature and is kept in the
// subclass.
ElementTool::ElementTool(int toolID, std::string name, std::string description, int red, int green, int blue,
                         std::string identifier, IconGeneratorFunction recordIconGenerator)
    : Tool(toolID, std::move(name), std::move(description), red, green, blue, std::move(identifier)),
      recordIconGenerator(recordIconGenerator)
{
}

ImageBuffer *ElementTool::GetTexture(int width, int height)
{
    // Null after the first constructor, which leaves the icon to the base class.
    if (recordIconGenerator)
        return recordIconGenerator(width, height);
    return Tool::GetTexture(width, height);
}

void ElementTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
    if (brush)
        sim->CreatePartsBrush(position.X, position.Y, toolID, brush, -1);
}

void ElementTool::DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool)
{
    if (brush)
        sim->CreatePartLineBrush(position1.X, position1.Y, position2.X, position2.Y, toolID, brush, -1);
}

void ElementTool::DrawRect(Simulation *sim, Brush *, ui::Point position1, ui::Point position2)
{
    sim->CreatePartBox(position1.X, position1.Y, position2.X, position2.Y, toolID, -1);
}

void ElementTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
    sim->FloodParts(position.X, position.Y, toolID, -1, -1);
}
