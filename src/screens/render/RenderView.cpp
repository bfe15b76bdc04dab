/*
 * Builds the strip of controls from tables and keeps its boxes in step with the renderer. A press
 * runs the control's action, which calls the controller; the model then changes the renderer and
 * calls the Notify methods here, which recompute the ticks of a whole group from the renderer's
 * modes. The controller must be attached before input arrives, because the actions and the input
 * handlers use it unchecked. Drawing uses the renderer pointer received through
 * NotifyRendererChanged and leaves the simulation out while it is null.
 */
#include "screens/render/RenderView.h"

#include <algorithm>

#include "graphics/Canvas.h"
#include "graphics/RenderModes.h"
#include "graphics/Renderer.h"
#include "screens/render/RenderController.h"
#include "screens/render/RenderModel.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"

// Applies one preset when its button is pressed. The controller is looked up at the press and not
// stored, because the buttons are made in the view's constructor, before AttachController has run.
class RenderView::RenderPresetAction : public ui::ButtonAction
{
public:
    RenderPresetAction(RenderView *view, int index) : view(view), index(index) {}
    void ActionCallback(ui::Button *sender) override { view->GetController()->LoadRenderPreset(index); }

private:
    RenderView *view;
    int index;
};

class RenderView::RenderModeAction : public ui::CheckboxAction
{
public:
    RenderModeAction(RenderView *view, int value) : view(view), value(value) {}
    void ActionCallback(ui::Checkbox *sender) override
    {
        // CheckState is read as the state after the press: ticked adds the mode's bits, unticked
        // removes them.
        if (sender->CheckState)
            view->GetController()->SetRenderMode(value);
        else
            view->GetController()->UnsetRenderMode(value);
    }

    // Public, unlike the preset action's fields, because NotifyRenderChanged reads the value back
    // to work out the box's tick.
    RenderView *view;
    int value;
};

// The display counterpart of RenderModeAction. It needs a type of its own so that a box reaches
// the display setters and NotifyDisplayChanged can recognise it.
class RenderView::DisplayModeAction : public ui::CheckboxAction
{
public:
    DisplayModeAction(RenderView *view, int value) : view(view), value(value) {}
    void ActionCallback(ui::Checkbox *sender) override
    {
        if (sender->CheckState)
            view->GetController()->SetDisplayMode(value);
        else
            view->GetController()->UnsetDisplayMode(value);
    }

    RenderView *view;
    int value;
};

class RenderView::ColourModeAction : public ui::CheckboxAction
{
public:
    ColourModeAction(RenderView *view, int value) : view(view), value(value) {}
    void ActionCallback(ui::Checkbox *sender) override
    {
        // Colour modes replace one another, so unticking a box cannot just remove bits; it selects
        // COLOUR_DEFAULT instead. The notification that follows clears the box that was ticked
        // before.
        view->GetController()->SetColourMode(sender->CheckState ? value : int(COLOUR_DEFAULT));
    }

    RenderView *view;
    int value;
};

namespace
{
struct PresetButton
{
    ui::Point position;
    int icon;
    // Index handed to LoadRenderPreset; outside 0 to 10 the button would change nothing.
    int preset;
    const char *toolTip;
};

// Two rows, at y 906 and 924, filled from right to left. Presets 1 to 9 come first, then 0 and 10,
// so a row's place in the table is not its preset number.
const PresetButton PresetButtons[] = {
    {{575, 906}, 31, 1, "Velocity display mode preset"},
    {{575, 924}, 30, 2, "Pressure display mode preset"},
    {{536, 906}, 33, 3, "Persistent display mode preset"},
    {{536, 924}, 24, 4, "Fire display mode preset"},
    {{497, 906}, 27, 5, "Blob display mode preset"},
    {{497, 924}, 34, 6, "Heat display mode preset"},
    {{458, 906}, 26, 7, "Fancy display mode preset"},
    {{458, 924}, 28, 8, "Nothing display mode preset"},
    {{419, 906}, 36, 9, "Heat gradient display mode preset"},
    {{419, 924}, 29, 0, "Alternative Velocity display mode preset"},
    {{380, 906}, 35, 10, "Life display mode preset"},
};

struct ModeBox
{
    ui::Point position;
    const char *caption;
    int icon;
    // The bits the box stands for in the render or display word, or a complete colour mode in the
    // colour table.
    unsigned value;
    const char *toolTip;
};

const ModeBox RenderModeBoxes[] = {
    {{1, 904}, "Effects", 23, RENDER_EFFE, "Adds Special flare effects to some elements"},
    {{1, 922}, "Fire", 24, RENDER_FIRE, "Fire effect for gasses"},
    {{33, 904}, "Glow", 25, RENDER_GLOW, "Glow effect on some elements"},
    {{33, 922}, "Blur", 26, RENDER_BLUR, "Blur effect for liquids"},
    {{65, 904}, "Blob", 27, RENDER_BLOB, "Makes everything be drawn like a blob"},
    {{65, 922}, "Point", 28, RENDER_BASC, "Basic rendering, without this, most things will be invisible"},
    // The literal word: scripts have no name for it.
    {{97, 904}, "Spark", 23, 0x0004F380, "Glow effect on sparks"},
};

const ModeBox DisplayModeBoxes[] = {
    {{135, 904}, "Alt. Air", 29, DISPLAY_AIRC, "Displays pressure as red and blue, and velocity as white"},
    {{135, 922}, "Pressure", 30, DISPLAY_AIRP, "Displays pressure, red is positive and blue is negative"},
    {{167, 904}, "Velocity", 31, DISPLAY_AIRV,
     "Displays velocity and positive pressure: up/down adds blue, right/left adds red, still pressure adds green"},
    {{167, 922}, "Air-heat", 34, DISPLAY_AIRH, "Displays the temperature of the air like heat display does"},
    {{205, 922}, "Warp", 32, DISPLAY_WARP, "Gravity lensing, Newtonian Gravity bends light with this on"},
    {{205, 904}, "Effect", 23, DISPLAY_EFFE, "Enables moving solids, stickmen guns, and premium(tm) graphics"},
    {{237, 904}, "Persistent", 33, DISPLAY_PERS, "Element paths persist on the screen for a while"},
};

// These values are compared whole with the current colour mode, not bit by bit, so at most one of
// the boxes is ticked as long as the values differ.
const ModeBox ColourModeBoxes[] = {
    {{275, 904}, "Heat", 34, COLOUR_HEAT,
     "Displays temperatures of the elements, dark blue is coldest, pink is hottest"},
    {{275, 922}, "Life", 35, COLOUR_LIFE, "Displays the life value of elements in greyscale gradients"},
    {{307, 922}, "H-Gradient", 36, COLOUR_GRAD,
     "Changes colors of elements slightly to show heat diffusing through them"},
    {{307, 904}, "Basic", 28, COLOUR_BASC,
     "No special effects at all for anything, overrides all other options and deco"},
};

// Makes a box for one table row and gives it the action. The caller still has to add it to the
// window and to the list that the matching Notify method walks.
ui::Checkbox *MakeBox(const ModeBox &box, ui::CheckboxAction *action)
{
    auto *checkbox = new ui::Checkbox(box.position, ui::Point(30, 16), box.caption, box.toolTip);
    checkbox->SetIcon(box.icon);
    checkbox->SetAction(action);
    return checkbox;
}

// The value of a box's action, or nothing when it has none of that kind.
template <class Action> const Action *ActionOf(const ui::Checkbox *box)
{
    // The cast yields null for a box without an action or with one of another kind, and the Notify
    // methods then leave that box's tick alone.
    return dynamic_cast<const Action *>(box->Action);
}
} // namespace

RenderView::RenderView() : ui::Window(ui::Point(0, 0), ui::Point(XRES, WINDOWH))
{
    for (const PresetButton &preset : PresetButtons)
    {
        auto *button = new ui::Button(preset.position, ui::Point(30, 13), "", preset.toolTip);
        button->SetIcon(preset.icon);
        button->SetAction(new RenderPresetAction(this, preset.preset));
        AddComponent(button);
    }
    // Each box goes into the window, which shows it, and into a list, through which its tick is
    // refreshed. A box missing from the list would keep a stale tick after a preset.
    for (const ModeBox &box : RenderModeBoxes)
    {
        renderModes.push_back(MakeBox(box, new RenderModeAction(this, int(box.value))));
        AddComponent(renderModes.back());
    }
    for (const ModeBox &box : DisplayModeBoxes)
    {
        displayModes.push_back(MakeBox(box, new DisplayModeAction(this, int(box.value))));
        AddComponent(displayModes.back());
    }
    for (const ModeBox &box : ColourModeBoxes)
    {
        colourModes.push_back(MakeBox(box, new ColourModeAction(this, int(box.value))));
        AddComponent(colourModes.back());
    }
}

RenderView::~RenderView() = default;

void RenderView::NotifyRendererChanged(RenderModel *sender)
{
    ren = sender->GetRenderer();
}

void RenderView::NotifyRenderChanged(RenderModel *sender)
{
    const unsigned word = sender->GetRenderMode();
    for (ui::Checkbox *box : renderModes)
        if (const RenderModeAction *action = ActionOf<RenderModeAction>(box))
            box->CheckState = (word & unsigned(action->value)) == unsigned(action->value);
}

void RenderView::NotifyDisplayChanged(RenderModel *sender)
{
    const unsigned word = sender->GetDisplayMode();
    for (ui::Checkbox *box : displayModes)
        if (const DisplayModeAction *action = ActionOf<DisplayModeAction>(box))
            box->CheckState = (word & unsigned(action->value)) == unsigned(action->value);
}

void RenderView::NotifyColourChanged(RenderModel *sender)
{
    // Compared for equality: with a mask, a value of 1 would also tick at mode 3.
    const unsigned mode = sender->GetColourMode();
    for (ui::Checkbox *box : colourModes)
        if (const ColourModeAction *action = ActionOf<ColourModeAction>(box))
            box->CheckState = unsigned(action->value) == mode;
}

void RenderView::ToolTip(ui::Point position, std::string text)
{
    // Only records the request; OnTick raises the presence and clears the flag, so the control has
    // to ask again before the next tick to keep the text fading in.
    toolTip = std::move(text);
    isToolTipFadingIn = true;
}

void RenderView::OnTick(float dt)
{
    // The rise is twice the decay below, which runs in the same tick. At dt 1 a hovered control
    // gains 2 and loses 1, so the text climbs by 1 a tick and settles at 119; once the requests
    // stop it sinks by 1 a tick. The minimum steps of 2 and 1 keep the fade moving when dt is
    // below 1.
    if (isToolTipFadingIn)
    {
        isToolTipFadingIn = false;
        if (toolTipPresence < 120)
            toolTipPresence = std::min(120, toolTipPresence + std::max(2, int(2 * dt)));
    }
    if (toolTipPresence > 0)
        toolTipPresence = std::max(0, toolTipPresence - std::max(1, int(dt)));
}

void RenderView::OnDraw()
{
    Canvas *canvas = GetCanvas();
    canvas->ClearRect(-1, -1, WINDOWW + 1, WINDOWH + 1);
    // The simulation is drawn before the lines and the tool tip, so that these end up on top of
    // it.
    if (ren)
    {
        ren->ClearScreen();
        ren->RenderSimulation();
        ren->FinishFrame();
    }
    canvas->DrawLine(0, YRES, XRES - 1, YRES, 200, 200, 200, 255);
    for (int x : lines)
        canvas->DrawLine(x, YRES, x, WINDOWH, 200, 200, 200, 255);
    canvas->DrawLine(XRES, 0, XRES, WINDOWH, 255, 255, 255, 255);
    // Opacity is full from presence 52 upwards and falls by 5 a step below it: 51 gives 255, 20
    // gives 100. The fade-out therefore becomes visible only in its last part.
    if (toolTipPresence > 0 && !toolTip.empty())
        canvas->DrawText(6, Size.Y - 52, toolTip, 255, 255, 255, toolTipPresence < 52 ? toolTipPresence * 5 : 255);
}

void RenderView::OnTryExit(ExitCause cause)
{
    controller->Exit();
}

void RenderView::OnMouseDown(int x, int y, int button)
{
    // Presses on the strip itself must not end the screen, since that is where the controls are.
    if (y < YRES || x > XRES)
        controller->Exit();
}

void RenderView::OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    // Tested before the plain digits, which would otherwise take Shift with 1 as preset 1. Shift
    // makes no difference to the other digits: Shift with 3 still applies preset 3.
    if (shift && key == '1')
        controller->LoadRenderPreset(10);
    else if (key >= '0' && key <= '9')
        controller->LoadRenderPreset(key - '0');
}
