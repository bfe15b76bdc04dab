/*
 * Builds the options window and keeps its controls in step with the model. A control's action
 * calls the controller, which passes the change to the model; the model then notifies this view,
 * which rereads the settings it shows, so a refused change is undone on screen. The depth box is
 * outside that loop: its number waits in the controller until the window exits. The actions look
 * up the controller when they fire, so it can be attached after construction but must be there
 * before the user can touch a control.
 */
#include "screens/options/OptionsView.h"

#include <filesystem>
#include <sstream>
#include <string>

#include "Platform.h"
#include "common/TextEscapes.h"
#include "graphics/Canvas.h"
#include "screens/options/OptionsController.h"
#include "screens/options/OptionsModel.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/DropDown.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/ToolkitColours.h"

namespace
{
// Put in front of a text to turn what follows grey. In the middle of a caption it leaves the part
// before it in the normal colour.
const std::string Grey = std::string(1, TEXT_COLOUR) + TEXT_GREY;

// A grey, left-aligned line of explanation, 16 high.
ui::Label *Note(ui::Point position, int width, const std::string &text)
{
    auto *note = new ui::Label(position, ui::Point(width, 16), Grey + text);
    note->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    note->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    return note;
}

// Laid out like Note but without the grey prefix, for the names of the drop-downs.
ui::Label *Caption(ui::Point position, int width, const std::string &text)
{
    auto *label = new ui::Label(position, ui::Point(width, 16), text);
    label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    label->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    return label;
}

// The depth box's text as an int, 0 when none can be read (empty, a lone "-").
int ReadDepth(const std::string &text)
{
    // Reads the leading number and ignores what follows it: "-12" gives -12. The failure branch
    // returns 0 explicitly because a number too large for an int also fails, yet leaves the
    // largest or smallest int in depth.
    std::istringstream in(text);
    int depth = 0;
    if (!(in >> depth))
        return 0;
    return depth;
}
} // namespace

// Creates the controls without the simulation's state; the values arrive when the model adds this
// view as an observer. Pointers are kept only for the controls that are read or refreshed later.
OptionsView::OptionsView() : ui::Window(ui::Point(-1, -1), ui::Point(Width, Height))
{
    // This and the action classes below are local because nothing outside the constructor names
    // them. Each that needs the view holds a plain pointer to it, so the view must outlive its
    // actions.
    class HeatSimulationAction : public ui::CheckboxAction
    {
    public:
        explicit HeatSimulationAction(OptionsView *view) : view(view) {}
        ~HeatSimulationAction() override = default;
        void ActionCallback(ui::Checkbox *sender) override
        {
            view->GetController()->SetHeatSimulation(sender->CheckState);
        }

    private:
        OptionsView *view;
    };
    // Independent of the heat box: neither setting switches the other on or off.
    class AmbientHeatSimulationAction : public ui::CheckboxAction
    {
    public:
        explicit AmbientHeatSimulationAction(OptionsView *view) : view(view) {}
        ~AmbientHeatSimulationAction() override = default;
        void ActionCallback(ui::Checkbox *sender) override
        {
            view->GetController()->SetAmbientHeatSimulation(sender->CheckState);
        }

    private:
        OptionsView *view;
    };
    // A tick here starts or stops a thread, so it does more than flip a flag in the simulation.
    class NewtonianGravityAction : public ui::CheckboxAction
    {
    public:
        explicit NewtonianGravityAction(OptionsView *view) : view(view) {}
        ~NewtonianGravityAction() override = default;
        void ActionCallback(ui::Checkbox *sender) override
        {
            view->GetController()->SetNewtonianGravity(sender->CheckState);
        }

    private:
        OptionsView *view;
    };
    class WaterEqualisationAction : public ui::CheckboxAction
    {
    public:
        explicit WaterEqualisationAction(OptionsView *view) : view(view) {}
        ~WaterEqualisationAction() override = default;
        void ActionCallback(ui::Checkbox *sender) override
        {
            view->GetController()->SetWaterEqualisation(sender->CheckState);
        }

    private:
        OptionsView *view;
    };
    // The controller may turn a tick into scale 1 when the desktop is too small; the box is then
    // cleared by the notification that follows, before this call returns.
    class ScaleAction : public ui::CheckboxAction
    {
    public:
        explicit ScaleAction(OptionsView *view) : view(view) {}
        ~ScaleAction() override = default;
        void ActionCallback(ui::Checkbox *sender) override { view->GetController()->SetScale(sender->CheckState); }

    private:
        OptionsView *view;
    };
    // Takes effect and is written to the preferences at the tick, without waiting for "OK".
    class FullscreenAction : public ui::CheckboxAction
    {
    public:
        explicit FullscreenAction(OptionsView *view) : view(view) {}
        ~FullscreenAction() override = default;
        void ActionCallback(ui::Checkbox *sender) override
        {
            view->GetController()->SetFullscreen(sender->CheckState);
        }

    private:
        OptionsView *view;
    };
    class FastQuitAction : public ui::CheckboxAction
    {
    public:
        explicit FastQuitAction(OptionsView *view) : view(view) {}
        ~FastQuitAction() override = default;
        void ActionCallback(ui::Checkbox *sender) override { view->GetController()->SetFastQuit(sender->CheckState); }

    private:
        OptionsView *view;
    };
    // Changes a preference only; neither the engine nor the simulation is touched.
    class ShowAvatarsAction : public ui::CheckboxAction
    {
    public:
        explicit ShowAvatarsAction(OptionsView *view) : view(view) {}
        ~ShowAvatarsAction() override = default;
        void ActionCallback(ui::Checkbox *sender) override
        {
            view->GetController()->SetShowAvatars(sender->CheckState);
        }

    private:
        OptionsView *view;
    };
    // Passes on the number paired with the chosen entry, not its position in the list. The
    // controller and the model store it unchecked, so the numbers in the option list must be ones
    // the simulation understands.
    class AirModeChanged : public ui::DropDownAction
    {
    public:
        explicit AirModeChanged(OptionsView *view) : view(view) {}
        ~AirModeChanged() override = default;
        void OptionChangedCallback(ui::DropDown *sender, std::pair<std::string, int> option) override
        {
            view->GetController()->SetAirMode(option.second);
        }

    private:
        OptionsView *view;
    };
    class GravityModeChanged : public ui::DropDownAction
    {
    public:
        explicit GravityModeChanged(OptionsView *view) : view(view) {}
        ~GravityModeChanged() override = default;
        void OptionChangedCallback(ui::DropDown *sender, std::pair<std::string, int> option) override
        {
            view->GetController()->SetGravityMode(option.second);
        }

    private:
        OptionsView *view;
    };
    // Ends in the game model rather than in the simulation directly, as the edge mode also affects
    // the border walls.
    class EdgeModeChanged : public ui::DropDownAction
    {
    public:
        explicit EdgeModeChanged(OptionsView *view) : view(view) {}
        ~EdgeModeChanged() override = default;
        void OptionChangedCallback(ui::DropDown *sender, std::pair<std::string, int> option) override
        {
            view->GetController()->SetEdgeMode(option.second);
        }

    private:
        OptionsView *view;
    };
    // Runs on each change of the text, including half-typed numbers. Typing "12" reports 1 and
    // then 12, which is harmless to the picture because the controller keeps only the latest value
    // and applies it on exit.
    class DepthAction : public ui::TextboxAction
    {
    public:
        explicit DepthAction(OptionsView *view) : view(view) {}
        ~DepthAction() override = default;
        void TextChangedCallback(ui::Textbox *sender) override
        {
            view->GetController()->SetDepth3D(ReadDepth(sender->GetText()));
        }

    private:
        OptionsView *view;
    };
    // Needs no view pointer, since it neither changes a setting nor calls the controller.
    class DataFolderAction : public ui::ButtonAction
    {
    public:
        ~DataFolderAction() override = default;
        // The data folder is the working directory: preferences, saves, stamps and
        // scripts are all relative to it.
        void ActionCallback(ui::Button *sender) override
        {
            std::error_code error;
            // The overload with an error code reports failure instead of throwing, for instance
            // when the directory has been removed; in that case no folder is opened.
            const std::filesystem::path folder = std::filesystem::current_path(error);
            if (!error)
                Platform::OpenFolder(folder.string());
        }
    };
    class CloseAction : public ui::ButtonAction
    {
    public:
        explicit CloseAction(OptionsView *view) : view(view) {}
        ~CloseAction() override = default;
        // Exit closes the window; nothing of the button or the view is touched after it.
        void ActionCallback(ui::Button *sender) override { view->GetController()->Exit(); }

    private:
        OptionsView *view;
    };

    // The lambdas below capture these by reference, which is fine because they are called only
    // within this constructor.
    const int W = Size.X;
    const int H = Size.Y;

    auto *title = new ui::Label(ui::Point(4, 5), ui::Point(W - 8, 14), "Simulation Options");
    title->TextColour = ui::ColourLightBlue;
    title->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    title->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    AddComponent(title);

    // A simulation setting: its box with the version it came in, and a note beneath.
    auto simulationBox = [&](int y, const std::string &caption, const std::string &version,
                             const std::string &note, ui::CheckboxAction *action) {
        auto *box = new ui::Checkbox(ui::Point(8, y), ui::Point(W - 6, 16), caption + Grey + version, "");
        box->SetAction(action);
        AddComponent(box);
        // The note begins 14 below its box and is 16 high, so a setting takes 30 pixels. The box
        // at 23 has its note from 37 to 53, exactly where the next box starts; a new setting must
        // keep that spacing.
        AddComponent(Note(ui::Point(24, y + 14), W - 28, note));
        return box;
    };
    heatSimulation = simulationBox(23, "Heat simulation ", "Introduced in version 34",
                                   "Can cause odd behaviour when disabled", new HeatSimulationAction(this));
    ambientHeatSimulation =
        simulationBox(53, "Ambient heat simulation ", "Introduced in version 50",
                      "Can cause odd / broken behaviour with many saves", new AmbientHeatSimulationAction(this));
    newtonianGravity = simulationBox(83, "Newtonian gravity ", "Introduced in version 48",
                                     "May cause poor performance on older computers", new NewtonianGravityAction(this));
    waterEqualisation =
        simulationBox(113, "Water equalisation ", "Introduced in version 61",
                      "May cause poor performance with a lot of water", new WaterEqualisationAction(this));

    // A mode: its drop-down on the right and its name on the left.
    auto modeDropDown = [&](int y, const std::string &name, const std::vector<ui::DropDown::Option> &options,
                            ui::DropDownAction *action) {
        // The list is 80 wide and ends 8 short of the right edge. The name starts at 8 and is W -
        // 96 wide, so it ends at W - 88, where the list begins, and the two never overlap.
        auto *dropDown = new ui::DropDown(ui::Point(W - 88, y), ui::Point(80, 16));
        for (const ui::DropDown::Option &option : options)
            dropDown->AddOption(option);
        dropDown->SetAction(action);
        AddComponent(dropDown);
        AddComponent(Caption(ui::Point(8, y), W - 96, name));
        return dropDown;
    };
    // These numbers are the values stored in the simulation's airMode, and the refresh selects an
    // entry by the same number. Entries may be reordered freely, but changing a number changes
    // what is set.
    airMode = modeDropDown(146, "Air Simulation Mode",
                           {{"On", 0}, {"Pressure off", 1}, {"Velocity off", 2}, {"Off", 3}, {"No Update", 4}},
                           new AirModeChanged(this));
    gravityMode = modeDropDown(166, "Gravity Simulation Mode", {{"Vertical", 0}, {"Off", 1}, {"Radial", 2}},
                               new GravityModeChanged(this));
    // The numbers are passed to the game model as the edge mode and matched again on refresh, so
    // they must stay the same as those it uses.
    edgeMode = modeDropDown(186, "Edge Mode", {{"Void", 0}, {"Solid", 1}, {"Loop", 2}}, new EdgeModeChanged(this));

    // A window setting: its box and a note just right of the caption.
    auto windowBox = [&](int y, const std::string &caption, const std::string &note, ui::CheckboxAction *action) {
        auto *box = new ui::Checkbox(ui::Point(8, y), ui::Point(W - 6, 16), caption, "");
        box->SetAction(action);
        AddComponent(box);
        // The start depends on the measured caption, so notes follow captions of different
        // lengths: one 60 pixels wide puts its note at 8 + 60 + 20 = 88.
        AddComponent(Note(ui::Point(8 + Canvas::TextWidth(caption) + 20, y), W - 28, note));
        return box;
    };
    // This box also fixes the place of the dividing line in OnDraw, so moving it moves the line.
    scale = windowBox(210, "Large screen", "- Double window size for larger screens", new ScaleAction(this));
    fullscreen = windowBox(230, "Fullscreen", "- Fill the entire screen", new FullscreenAction(this));
    fastQuit = windowBox(250, "Fast Quit", "- Always exit completely when hitting close", new FastQuitAction(this));
    showAvatars =
        windowBox(270, "Show Avatars", "- Disable if you have a slow connection", new ShowAvatarsAction(this));

    // The text is set once from the engine and is not part of the refresh. The controller starts
    // from the same engine value, so leaving the box untouched applies the old depth again.
    depthTextbox = new ui::Textbox(ui::Point(8, H - 58), ui::Point(25, 16),
                                   std::to_string(ui::Engine::Instance().Depth3d), "");
    // Negative depths are allowed, so a lone "-" can occur while typing; ReadDepth turns it into
    // 0.
    depthTextbox->SetInputType(ui::Textbox::SignedNumber);
    depthTextbox->SetAction(new DepthAction(this));
    AddComponent(depthTextbox);
    AddComponent(Note(ui::Point(8 + 25 + 3, H - 58), W - 28, "- Change the depth of the 3D anaglyph effect"));

    // This row, the depth row and "OK" are measured from the bottom edge, whereas the settings
    // above are measured from the top. Adding a setting therefore means checking Height so that
    // the two groups do not meet.
    auto *dataFolder = new ui::Button(ui::Point(8, H - 38), ui::Point(90, 16), "Open Data Folder");
    dataFolder->SetAction(new DataFolderAction());
    AddComponent(dataFolder);
    AddComponent(Note(ui::Point(8 + 90 + 3, H - 38), W - 28, "- Open the data and preferences folder"));

    auto *ok = new ui::Button(ui::Point(0, H - 16), ui::Point(W, 16), "OK");
    ok->SetAction(new CloseAction(this));
    AddComponent(ok);
    // One button serves as both confirm and cancel, because there is nothing to take back:
    // settings other than the depth are already applied when changed, and the depth is applied on
    // every way out through Exit.
    OkayButton = ok;
    CancelButton = ok;
}

OptionsView::~OptionsView() = default;

// Copies the model's values into the controls after each change, whichever setting it was. The
// check boxes are written through their state field, so refreshing them does not run their actions
// and cannot start another round of changes.
void OptionsView::NotifySettingsChanged(OptionsModel *sender)
{
    heatSimulation->CheckState = sender->GetHeatSimulation();
    ambientHeatSimulation->CheckState = sender->GetAmbientHeatSimulation();
    newtonianGravity->CheckState = sender->GetNewtonianGravity();
    waterEqualisation->CheckState = sender->GetWaterEqualisation();
    // Selection goes by the number paired with an entry, so the model's value must be one of those
    // given to AddOption.
    airMode->SelectByValue(sender->GetAirMode());
    gravityMode->SelectByValue(sender->GetGravityMode());
    edgeMode->SelectByValue(sender->GetEdgeMode());
    scale->CheckState = sender->GetScale();
    fullscreen->CheckState = sender->GetFullscreen();
    fastQuit->CheckState = sender->GetFastQuit();
    showAvatars->CheckState = sender->GetShowAvatars();
}

void OptionsView::OnTryExit(ExitCause cause)
{
    // Goes through the controller instead of just closing the window, as otherwise the typed depth
    // would be lost and the callback would not run.
    controller->Exit();
}

void OptionsView::OnDraw()
{
    Canvas *canvas = GetCanvas();
    // Clearing comes before the frame and the line, which it would otherwise wipe out.
    canvas->ClearRect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3);
    canvas->DrawRect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
    // Control positions are relative to the window, so the window's own position is added. The
    // line lies at 210 - 4 = 206 within the window, midway between the end of the edge mode row
    // (186 + 16 = 202) and the first window setting, separating simulation settings from those of
    // the program.
    const int lineY = Position.Y + scale->Position.Y - 4;
    canvas->DrawLine(Position.X + 1, lineY, Position.X + Size.X - 1, lineY, 255, 255, 255, 180);
}
