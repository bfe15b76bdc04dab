// Places and edits signs: a click strictly inside a sign's label opens the sign window
// for it, a click elsewhere opens it for a new sign there (while fewer than 16 exist).
#pragma once

#include "screens/game/Tool.h"

class GameModel;

class SignTool : public Tool
{
public:
    SignTool(GameModel *model, int toolID, std::string name, std::string description, int red, int green,
               int blue, std::string identifier, IconGenerator iconGenerator = nullptr)
        : Tool(toolID, std::move(name), std::move(description), red, green, blue, std::move(identifier),
               iconGenerator),
          model(model)
    {
    }

    void Click(Simulation *sim, Brush *brush, ui::Point position) override;
    void Draw(Simulation *, Brush *, ui::Point) override {}
    void DrawLine(Simulation *, Brush *, ui::Point, ui::Point, bool) override {}
    void DrawRect(Simulation *, Brush *, ui::Point, ui::Point) override {}
    void DrawFill(Simulation *, Brush *, ui::Point) override {}

    // A framed black square with the sign glyph.
    static ImageBuffer *MakeIcon(int toolID, int width, int height);

    // At most this many signs are made through the tool.
    static constexpr int MaxSigns = 16;

    GameModel *model; // not owned; maps pointer positions through the zoom window
};
