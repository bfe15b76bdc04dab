/*
 * Builds the large-desktop question and asks it in a blocking prompt; a refusal puts scale 1 in
 * both the preference and the running engine.
 */
#include "LargeScreen.h"

#include <string>

#include "SdlFrontEnd.h"
#include "client/Client.h"
#include "ui/Engine.h"
#include "ui/dialogues/ConfirmPrompt.h"

std::string LargeScreenMessage(int desktopWidth, int desktopHeight)
{
    // The doubled window is 3234 by 1880.
    return "Switching to double size mode since your screen was determined to be large enough: " +
           std::to_string(desktopWidth) + "x" + std::to_string(desktopHeight) + " detected, " +
           std::to_string(3234) + "x" + std::to_string(1880) + " required" +
           "\nTo undo this, hit Cancel. You can toggle double size mode in settings at any time.";
}

void ConfirmLargeScreen()
{
    const std::string message = LargeScreenMessage(desktopWidth, desktopHeight);
    // MainLoop clears showLargeScreenPrompt before calling here, so the nested loop does not ask
    // again.
    if (!ConfirmPrompt::Blocking("Large screen detected", message, "Confirm"))
    {
        Client::Instance().SetPref("Scale", 1);
        // The window itself changes later, when ApplyVideoModeChange finds this differs from
        // currentScale.
        ui::Engine::Instance().Scale = 1;
    }
}
