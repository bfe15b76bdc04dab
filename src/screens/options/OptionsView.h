// The "Simulation Options" window: check boxes for the simulation and window settings,
// drop-downs for the air, gravity and edge modes, the 3D depth box, "Open Data Folder"
// and "OK". It shows the model's settings and passes every change to the controller;
// any way out (OK, Return, Escape, a click outside) ends the screen.
#pragma once

#include "ui/Window.h"

class OptionsController;
class OptionsModel;
namespace ui
{
class Checkbox;
class DropDown;
class Textbox;
} // namespace ui

class OptionsView : public ui::Window
{
public:
    static constexpr int Width = 300;
    static constexpr int Height = 348;

    OptionsView();
    ~OptionsView() override;

    void AttachController(OptionsController *newController) { controller = newController; }
    OptionsController *GetController() const { return controller; }

    // Every box and drop-down from the model; the depth box keeps what was typed.
    void NotifySettingsChanged(OptionsModel *sender);

    // Any cause, a click outside included, ends the screen.
    void OnTryExit(ExitCause cause) override;
    // The black background, the white frame and the line above the window settings.
    void OnDraw() override;

    ui::Checkbox *heatSimulation;
    ui::Checkbox *ambientHeatSimulation;
    ui::Checkbox *newtonianGravity;
    ui::Checkbox *waterEqualisation;
    ui::DropDown *airMode;
    ui::DropDown *gravityMode;
    ui::DropDown *edgeMode;
    ui::Checkbox *scale;
    ui::Checkbox *fullscreen;
    ui::Checkbox *fastQuit;
    ui::Checkbox *showAvatars;
    ui::Textbox *depthTextbox;

private:
    OptionsController *controller = nullptr; // not owned
};
