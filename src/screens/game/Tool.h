// What the user holds in a selection slot and applies to the simulation: the base of the
// tool family, used as it is for the simulation tools (heat, cool, air, ...), whose
// strokes apply the simulation tool with index toolID.
#pragma once

#include <string>

#include "common/Point.h"

class Brush;
class ImageBuffer;
class Simulation;

class Tool
{
public:
    // Makes the tool's button icon from (tool id, width, height); the caller owns it.
    using IconGenerator = ImageBuffer *(*)(int toolID, int width, int height);

    Tool(int toolID, std::string name, std::string description, int red, int green, int blue,
         std::string identifier, IconGenerator iconGenerator = nullptr);
    virtual ~Tool() = default;
    Tool(const Tool &) = delete;
    Tool &operator=(const Tool &) = delete;

    virtual void Click(Simulation *sim, Brush *brush, ui::Point position);
    virtual void Draw(Simulation *sim, Brush *brush, ui::Point position);
    virtual void DrawLine(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2, bool dragging);
    virtual void DrawRect(Simulation *sim, Brush *brush, ui::Point position1, ui::Point position2);
    virtual void DrawFill(Simulation *sim, Brush *brush, ui::Point position);

    std::string GetIdentifier() const { return identifier; }
    std::string GetName() const { return name; }
    std::string GetDescription() const { return description; }
    int GetToolID() const { return toolID; }
    // A new icon from the generator, or null when the tool has none.
    virtual ImageBuffer *GetTexture(int width, int height);
    void SetStrength(float value) { strength = value; }
    float GetStrength() const { return strength; }
    // A blocky tool's cursor is drawn as whole 4 by 4 cells.
    bool GetBlocky() const { return blocky; }

    IconGenerator iconGenerator;
    int toolID;
    std::string name;
    std::string description;
    float strength;
    bool blocky;
    std::string identifier;
    int colourRed;
    int colourGreen;
    int colourBlue;
};
