// The render options window: the live simulation above a strip of preset buttons and
// render, display and colour mode boxes, each with an icon and a tool tip that fades in
// at the strip's top left. The boxes always show the renderer's words; the digit keys
// apply presets; a press on the picture or right of it, Escape or a click outside ends
// the screen.
#pragma once

#include <string>
#include <vector>

#include "ui/Window.h"

class Renderer;
class RenderController;
class RenderModel;
namespace ui
{
class Checkbox;
}

class RenderView : public ui::Window
{
public:
    class RenderPresetAction;
    class RenderModeAction;
    class DisplayModeAction;
    class ColourModeAction;

    RenderView();
    ~RenderView() override;

    void AttachController(RenderController *newController) { controller = newController; }
    RenderController *GetController() const { return controller; }

    // Keeps the model's renderer for drawing.
    void NotifyRendererChanged(RenderModel *sender);
    // A render or display box is ticked when all its bits are in the word.
    void NotifyRenderChanged(RenderModel *sender);
    void NotifyDisplayChanged(RenderModel *sender);
    // The colour box of the model's colour mode is ticked, every other one not.
    void NotifyColourChanged(RenderModel *sender);

    // A hovered control's text; it fades in while asked for every tick.
    void ToolTip(ui::Point position, std::string text) override;
    void OnTick(float dt) override;
    // The black frame, the simulation with the current modes, the separators and the
    // tool tip.
    void OnDraw() override;
    void OnTryExit(ExitCause cause) override;
    // Above y 900 (the picture) or right of x 1600 the screen ends.
    void OnMouseDown(int x, int y, int button) override;
    // 0 to 9 apply presets 0 to 9; Shift with 1 applies preset 10.
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    std::vector<ui::Checkbox *> renderModes;
    std::vector<ui::Checkbox *> displayModes;
    std::vector<ui::Checkbox *> colourModes;
    std::string toolTip;
    int toolTipPresence = 0; // 0 to 120
    bool isToolTipFadingIn = false; // a control asked for its tool tip since the last tick

private:
    RenderController *controller = nullptr; // not owned
    Renderer *ren = nullptr;                 // the model's; not owned
    std::vector<int> lines = {130, 200, 270, 340}; // x of the separators in the strip
};
