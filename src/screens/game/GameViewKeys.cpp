// The game window's key bindings: the keys that move and turn a save being placed, the
// table of bindings by key symbol, the render presets on the digits, and the releases.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "client/Client.h"
#include "client/SaveFile.h"
#include "common/Matrix2.h"
#include "common/TextEscapes.h"
#include "graphics/Renderer.h"
#include "screens/game/AuthorshipAccess.h"
#include "screens/game/GameController.h"
#include "screens/game/GameView.h"
#include "screens/game/Tool.h"
#include "ui/Button.h"
#include "ui/KeyCodes.h"
#include "ui/dialogues/InformationMessage.h"

namespace
{
constexpr int ReplaceModeBit = 1;
constexpr int SpecificDeleteBit = 2;
constexpr int HelpTextFrames = 8047;
constexpr int IntroTextAfterKey = 50;
constexpr int ButtonTipFrames = 120;
constexpr int DecorationMenu = 15;
constexpr int DebugPreset = 10;

bool IsShift(int key) { return key == KeyRightShift || key == KeyLeftShift; }
bool IsCtrl(int key) { return key == KeyRightCtrl || key == KeyLeftCtrl; }
bool IsAlt(int key) { return key == KeyRightAlt || key == KeyLeftAlt; }

std::string SelectionTip(const char *text)
{
    return std::string{TEXT_RGB, '\xEF', '\xEF', '\x10'} + text;
}
} // namespace

// Returns true when the key was used up. OnKeyPress then stops, so neither BindingKey nor the
// digit presets see it; that is why r turns the save here instead of starting a recording.
bool GameView::PlacingKey(int key, bool shift, bool ctrl)
{
    switch (key)
    {
    case 'r':
        // Ctrl with Shift has to be tested before Shift alone, or the top-bottom mirror could not
        // be reached. Ctrl without Shift lands in the last branch and turns the save like a plain
        // r.
        if (ctrl && shift)
            controller->TransformSave(MakeMatrix(1, 0, 0, -1)); // mirror top-bottom
        else if (shift)
            controller->TransformSave(MakeMatrix(-1, 0, 0, 1)); // mirror left-right
        else
            controller->TransformSave(MakeMatrix(0, 1, -1, 0)); // a quarter turn
        return true;
    case KeyUp:
        controller->TranslateSave(ui::Point(0, -1));
        return true;
    case KeyDown:
        controller->TranslateSave(ui::Point(0, 1));
        return true;
    case KeyRight:
        controller->TranslateSave(ui::Point(1, 0));
        return true;
    case KeyLeft:
        controller->TranslateSave(ui::Point(-1, 0));
        return true;
    default:
        return false;
    }
}

// Exclusive or flips the given bit and keeps the rest: flags 1 with bit 2 give 3, and a second
// press gives 1 again.
void GameView::ToggleReplaceModeFlag(int bit)
{
    controller->SetReplaceModeFlags(controller->GetReplaceModeFlags() ^ bit);
}

// Both corners go to (-1, -1), outside the window, so no earlier corner is carried over. The mouse
// button counts as released, so that a stroke in progress does not become the drag.
void GameView::BeginCopySelection(int mode, const char *tip)
{
    selectMode = mode;
    selectPoint1 = selectPoint2 = ui::Point(-1, -1);
    isMouseDown = false;
    buttonTip = SelectionTip(tip);
    buttonTipShow = ButtonTipFrames;
}

void GameView::ToggleFindMode()
{
    if (!ren)
        return;
    // The renderer highlights the element it is finding.
    const Tool *tool = controller->GetActiveTool(0);
    const int element = tool ? tool->GetToolID() % 256 : 0;
    // Pressing again on the element already highlighted fails the last test and clears the
    // highlight, which makes this a toggle. A different element replaces the highlight in one
    // press.
    if (tool && tool->GetIdentifier().find("_PT_") != std::string::npos && element != ren->highlightElement)
        ren->highlightElement = element;
    else
        ren->highlightElement = 0;
}

void GameView::ShowAuthorship()
{
    if (!MayShowAuthorship(Client::Instance().GetAuthUser()))
        return;
    // The JSON library's default writer: indented text, as the preferences file is written.
    std::ostringstream text;
    text << Client::Instance().GetAuthorInfo();
    new InformationMessage("Save authorship info", text.str(), true);
}

// Reports whether there was a stamp to try, not whether it loaded: if the newest one fails to load
// this still returns true, so the l key does not go on to open the stamp browser.
bool GameView::LoadNewestStamp()
{
    Client &client = Client::Instance();
    const std::vector<std::string> newest = client.GetStamps(0, 1);
    if (newest.empty())
        return false;
    // A stamp that does not load has no save, which ends placing.
    const std::unique_ptr<SaveFile> stamp(client.GetStamp(newest.front()));
    controller->LoadStamp(stamp ? stamp->GetGameSave() : nullptr);
    isMouseDown = false;
    selectPoint1 = selectPoint2 = mousePosition;
    return true;
}

void GameView::ZoomKey(bool shift, bool ctrl)
{
    // z is ignored in the middle of a selection drag, since clearing isMouseDown below would break
    // the drag off.
    if (selectMode != SelectNone && isMouseDown)
        return;
    // Ctrl+Z steps through history only while the mouse button is up. With the button held it
    // opens the zoom window like a plain z, so the history does not move in mid-stroke.
    if (!ctrl || isMouseDown)
    {
        isMouseDown = false;
        zoomCursorFixed = false;
        controller->SetZoomEnabled(true);
    }
    else if (shift)
        controller->HistoryForward();
    else
        controller->HistoryRestore();
}

void GameView::BindingKey(int key, bool shift, bool ctrl, bool alt)
{
    switch (key)
    {
    case KeyTab:
        controller->ChangeBrush();
        break;
    case KeyEscape:
    case 'q':
        ExitPrompt();
        break;
    case ' ':
        controller->TogglePaused();
        break;
    case ';':
        ToggleReplaceModeFlag(ctrl ? SpecificDeleteBit : ReplaceModeBit);
        break;
    case KeyInsert:
        ToggleReplaceModeFlag(ReplaceModeBit);
        break;
    case KeyDelete:
        ToggleReplaceModeFlag(SpecificDeleteBit);
        break;
    case '=':
        if (ctrl)
            controller->ResetSpark();
        else
            controller->ResetAir();
        break;
    case '[':
    case ']':
    {
        const int delta = key == '[' ? -1 : 1;
        if (IsPlacingZoom())
            controller->AdjustZoomSize(delta, !alt);
        else
            controller->AdjustBrushSize(delta, !alt, shiftBehaviour, ctrlBehaviour);
        break;
    }
    case KeyBackquote:
        controller->ShowConsole();
        break;
    case 'a':
        if (ctrl)
            ShowAuthorship();
        break;
    case 'b':
        // A colour picker with a parent window is on display, so b then leaves the decoration menu
        // for the last one. Otherwise b opens that menu, with decoration switched on and the
        // simulation paused.
        if (ctrl)
            controller->ToggleDecoration();
        else if (colourPicker && colourPicker->ParentWindow)
            controller->SetActiveMenu(lastMenu);
        else
        {
            controller->SetDecoration(true);
            controller->SetPaused(true);
            controller->SetActiveMenu(DecorationMenu);
        }
        break;
    case 'c':
        if (ctrl)
            BeginCopySelection(2, "Click-and-drag to specify an area to copy (right click = cancel)");
        break;
    case 'x':
        if (ctrl)
            BeginCopySelection(3, "Click-and-drag to specify an area to copy then cut (right click = cancel)");
        break;
    case 'v':
        if (ctrl && controller->LoadClipboard())
        {
            isMouseDown = false;
            selectPoint1 = selectPoint2 = mousePosition;
        }
        break;
    case 'e':
        controller->OpenElementSearch();
        break;
    case 'f':
        if (ctrl)
            ToggleFindMode();
        else
            controller->FrameStep();
        break;
    case 'g':
        if (ctrl)
            controller->ToggleGravityGrid();
        else
            controller->AdjustGridSize(shift ? -1 : 1);
        break;
    case 'h':
        if (!ctrl)
        {
            showHud = !showHud;
            break;
        }
        [[fallthrough]];
    case KeyF1:
        // OnKeyPress has already cut a running text to 50, which is still not 0, so a second press
        // closes the help: 0 becomes 8047, then 8047 is cut to 50 and becomes 0.
        introText = introText == 0 ? HelpTextFrames : 0;
        break;
    case 'i':
        if (ctrl)
            controller->Install();
        else
            controller->InvertAirSim();
        break;
    case 'l':
        if (LoadNewestStamp())
            break;
        // With no stamps l does what k does.
        [[fallthrough]];
    case 'k':
        // A save may still be in placement here, because PlacingKey lets k through, so the mode
        // and corners are cleared before the browser opens.
        selectMode = SelectNone;
        selectPoint1 = selectPoint2 = ui::Point(-1, -1);
        controller->OpenStamps();
        break;
    case 'n':
        controller->ToggleNewtonianGravity();
        break;
    case 'p':
    case KeyF2:
        doScreenshot = true;
        break;
    // Out of reach while a save is being placed, when PlacingKey takes r; F5 still reloads then.
    case 'r':
        if (ctrl)
            controller->ReloadSim();
        else
            record();
        break;
    case KeyF5:
        controller->ReloadSim();
        break;
    case 'u':
        controller->ToggleAHeat();
        break;
    case 'y':
        if (ctrl)
            controller->HistoryForward();
        else
            controller->SwitchAir();
        break;
    case 'z':
        ZoomKey(shift, ctrl);
        break;
    case KeyF3:
        SetDebugHUD(!showDebug);
        break;
    default:
        // Modifier keys arrive as key symbols of their own. Each switches its behaviour on here
        // and off again in OnKeyRelease.
        if (IsShift(key))
            EnableShiftBehaviour();
        else if (IsCtrl(key))
            EnableCtrlBehaviour();
        else if (IsAlt(key))
            EnableAltBehaviour();
        break;
    }
}

void GameView::OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    // Shortens and never lengthens: 8047 becomes 50, while 30 or 0 stay as they are. It must come
    // before BindingKey, whose help toggle sets the full time.
    if (introText > IntroTextAfterKey)
        introText = IntroTextAfterKey;
    if (selectMode == PlaceSave && PlacingKey(key, shift, ctrl))
        return;
    BindingKey(key, shift, ctrl, alt);
    // The digits are no binding of the table: render presets.
    if (key >= '0' && key <= '9')
    {
        // With the debug display on, Shift+1 reaches preset 10, which no single digit can give;
        // otherwise the digit is the number, '7' giving 7.
        if (shift && showDebug && key == '1')
            controller->LoadRenderPreset(DebugPreset);
        else
            controller->LoadRenderPreset(key - '0');
    }
}

void GameView::OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    // Holding Alt while z is released leaves the zoom window up even if it was not clicked into
    // place.
    if (key == 'z')
    {
        // Releasing z hides a zoom window that was never clicked into place.
        if (!zoomCursorFixed && !alt)
            controller->SetZoomEnabled(false);
    }
    else if (IsShift(key))
        DisableShiftBehaviour();
    else if (IsCtrl(key))
        DisableCtrlBehaviour();
    else if (IsAlt(key))
        DisableAltBehaviour();
}
