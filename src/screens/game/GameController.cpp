#include "screens/game/GameController.h"

#include "Arguments.h"
#include "Platform.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "client/OnlineAddresses.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "common/TextFormat.h"
#include "debug/DebugInfo.h"
#include "debug/DebugLines.h"
#include "debug/DebugParts.h"
#include "debug/ElementPopulationDebug.h"
#include "debug/ParticleDebug.h"
#include "graphics/Renderer.h"
#include "screens/console/ConsoleController.h"
#include "screens/elementsearch/ElementSearchActivity.h"
#include "screens/game/GameModel.h"
#include "screens/game/GameView.h"
#include "screens/game/Menu.h"
#include "screens/game/Notification.h"
#include "screens/game/QuickOption.h"
#include "screens/game/Tool.h"
#include "screens/login/LoginController.h"
#include "screens/stamps/LocalBrowserController.h"
#include "screens/tags/TagsController.h"
#include "screens/options/OptionsController.h"
#include "screens/preview/PreviewController.h"
#include "screens/render/RenderController.h"
#include "screens/search/SearchController.h"
#include "scripting/CommandInterface.h"
#include "scripting/LuaScriptInterface.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "simulation/elements/ElementTypes.h"
#include "simulation/elements/Element_STKM.h"
#include "ui/Engine.h"
#include "ui/KeyCodes.h"
#include "ui/Window.h"

namespace
{
// Deletes the sub-screen once it has reported its exit, and forgets it.
template <class Screen> void DeleteWhenExited(Screen *&screen)
{
    if (screen && screen->HasExited)
    {
        delete screen;
        screen = nullptr;
    }
}

// SDL key symbols and mouse buttons of the game's own bindings.
constexpr int KeyA = 'a';
constexpr int KeyD = 'd';
constexpr int KeyS = 's';
constexpr int KeyW = 'w';
constexpr unsigned LeftButton = 1;

// Stick-figure control bits.
constexpr unsigned char FigureLeft = 0x1;
constexpr unsigned char FigureRight = 0x2;
constexpr unsigned char FigureUp = 0x4;
constexpr unsigned char FigureDown = 0x8;

bool OutsideArea(int x, int y)
{
    return x > XRES - 1 || y > YRES - 1;
}

// The interpreters stay alive until the process ends (script widgets and windows refer
// to them); they are kept reachable here rather than lost.
void KeepUntilExit(CommandInterface *interpreter)
{
    static auto *kept = new std::vector<CommandInterface *>();
    kept->push_back(interpreter);
}

// A horizontal key released: the figure remembers its control byte, then keeps only the
// vertical bits.
void ReleaseHorizontal(StickmanState &figure)
{
    figure.previousCommand = figure.command;
    figure.command &= FigureUp | FigureDown;
}
} // namespace

GameController::InterpreterMaker GameController::makeInterpreter = [](GameController *controller, GameModel *model) {
    return static_cast<CommandInterface *>(new LuaScriptInterface(controller, model));
};

GameController::GameController()
{
    gameView = new GameView(this);
    gameModel = new GameModel();
    gameModel->BuildQuickOptionMenu(this);
    gameModel->AddObserver(gameView);
    gameView->SetDebugHUD(Client::Instance().GetPrefBool("Renderer.DebugMode", false));

    commandInterface = makeInterpreter(this, gameModel);
    KeepUntilExit(commandInterface);
    if (auto *lua = dynamic_cast<LuaScriptInterface *>(commandInterface))
        lua->SetWindow(gameView);
    for (int slot = 0; slot < GameModel::ToolSlots; slot++)
        commandInterface->OnActiveToolChanged(slot, gameModel->GetActiveTool(slot));
    Client::Instance().AddListener(this);
    debugInfo.push_back(new DebugParts(0x1, gameModel->GetSimulation()));
    debugInfo.push_back(new ElementPopulationDebug(0x2, gameModel->GetSimulation()));
    debugInfo.push_back(new DebugLines(0x4, gameView, this));
    debugInfo.push_back(new ParticleDebug(0x8, gameModel->GetSimulation(), gameModel));
}

GameController::~GameController()
{
    // Before anything goes: a deleted listener must not be told.
    Client::Instance().RemoveListener(this);
    // The sub-screens first (each closes its window when it shows), in this order.
    // Deleting the console stores its history.
    delete search;
    delete renderOptions;
    delete loginWindow;
    delete tagsWindow;
    delete console;
    console = nullptr;
    delete activePreview;
    delete localBrowser;
    delete options;
    for (DebugInfo *overlay : debugInfo)
        delete overlay;
    for (Snapshot *snapshot : gameModel->GetHistory())
        delete snapshot;
    gameModel->SetHistory({});
    for (QuickOption *option : gameModel->GetQuickOptions())
        delete option;
    for (Notification *notification : gameModel->GetNotifications())
        delete notification;
    delete gameModel;
    gameModel = nullptr;

    // The engine must not keep the window once it is deleted: closed when current,
    // taken off the stack when covered.
    if (!gameView->CloseIfActive())
        ui::Engine::Instance().RemoveCoveredWindow(gameView);
    delete gameView;
}

void GameController::NotifyAuthUserChanged(Client *sender)
{
    gameModel->SetUser(sender->GetAuthUser());
}

// --- The frame ---

ui::Point GameController::ZoomAdjusted(int x, int y) const
{
    return gameModel->AdjustZoomCoords(ui::Point(x, y));
}

void GameController::Update()
{
    Simulation *sim = gameModel->GetSimulation();
    const ui::Point mouse = gameView->GetMousePosition();
    gameModel->GetRenderer()->mousePosition = PointTranslate(mouse);
    if (OutsideArea(mouse.X, mouse.Y))
        gameView->SetSample(sim->SampleAt(mouse.X, mouse.Y));
    else
    {
        const ui::Point at = ZoomAdjusted(std::max(mouse.X, 0), std::max(mouse.Y, 0));
        gameView->SetSample(sim->SampleAt(at.X, at.Y));
    }

    // The frame start runs while paused too; the particles only while running or while a
    // single frame is pending.
    sim->BeginFrame();
    if (!sim->paused || sim->framerender)
    {
        sim->UpdateParticleRange(0, NPART);
        sim->EndFrame();
    }

    if (!sim->player.spawned || !sim->player2.spawned)
    {
        // A respawned figure carries the right button's element, else DUST.
        int element = PT_DUST;
        const Tool *tool = gameModel->GetActiveTool(1);
        if (tool && tool->GetIdentifier().find("DEFAULT_PT_") != std::string::npos)
        {
            const int type = tool->GetToolID();
            if (type >= 1 && type < PT_NUM && sim->elements[type].Enabled)
                element = type;
        }
        if (!sim->player.spawned)
            Element_STKM::SetFigureElement(sim, &sim->player, element);
        if (!sim->player2.spawned)
            Element_STKM::SetFigureElement(sim, &sim->player2, element);
    }

    // Sub-screens that have exited are deleted the frame after.
    // The search screen never reports an exit: it lives as long as the game.
    DeleteWhenExited(renderOptions);
    DeleteWhenExited(search);
    DeleteWhenExited(activePreview);
    DeleteWhenExited(loginWindow);
    DeleteWhenExited(localBrowser);
}

void GameController::Tick()
{
    if (firstTick)
    {
        // The first frame's work: the Lua interpreter's autorun script, then on a first
        // run the desktop-integration offer.
        if (auto *lua = dynamic_cast<LuaScriptInterface *>(commandInterface))
            lua->RunAutorun();
        if (Client::Instance().IsFirstRun())
            Install();
        firstTick = false;
    }
    for (DebugInfo *overlay : debugInfo)
        if (debugFlags & overlay->ID)
            overlay->Draw();
    commandInterface->OnTick();
}

bool GameController::MouseTick()
{
    return commandInterface->OnMouseHeldTick();
}

// --- Events ---

bool GameController::MouseMove(int x, int y, int dx, int dy)
{
    return commandInterface->OnMouseMove(x, y, dx, dy);
}

bool GameController::SignToolInPrimarySlot() const
{
    const Tool *tool = gameModel->GetActiveTool(0);
    return tool && tool->GetIdentifier() == "DEFAULT_UI_SIGN";
}

bool GameController::MouseDown(int x, int y, unsigned button)
{
    const bool result = commandInterface->OnMouseDown(x, y, button);
    if (!result)
        return false;
    if (OutsideArea(x, y) || gameView->SelectModeActive() || gameView->IsPlacingZoom())
        return result;
    const ui::Point point = ZoomAdjusted(x, y);
    // The sign tool edits signs with the left button instead of following their links.
    if (SignToolInPrimarySlot() && button == LeftButton)
        return result;
    pressedSign = GetSignAt(point.X, point.Y);
    if (pressedSign == -1)
        return result;
    // The press on a link sign is consumed.
    if (Sign::ParseLink(GetSignText(pressedSign), nullptr))
        return false;
    return result;
}

bool GameController::MouseUp(int x, int y, unsigned button, signed char kind)
{
    bool result = commandInterface->OnMouseUp(x, y, button, char(kind));
    // A focus loss or a zoom-edge release keeps the pressed sign.
    if (kind != 0)
        return result;
    if (!result || OutsideArea(x, y) || pressedSign == -1 || gameView->SelectModeActive())
    {
        pressedSign = -1;
        return result;
    }
    const ui::Point point = ZoomAdjusted(x, y);
    if (SignToolInPrimarySlot() && button == LeftButton)
    {
        pressedSign = -1;
        return result;
    }
    // The link followed is that of the sign under the release, pressed or not.
    const int index = GetSignAt(point.X, point.Y);
    if (index != -1 && !FollowSignLink(index))
        result = false;
    pressedSign = -1;
    return result;
}

bool GameController::FollowSignLink(int index)
{
    Simulation *sim = gameModel->GetSimulation();
    const Sign sign = sim->signs[index];
    char kind = 0;
    const int bar = Sign::ParseLink(sign.text, &kind);
    if (!bar)
        return true;
    // The target stands between "{k:" and the bar; signs from saves may be long.
    const std::string target = bar > 3 ? sign.text.substr(3, bar - 3) : std::string();
    switch (kind)
    {
    case 'c':
        if (const int saveID = StringToInt(target))
            OpenSavePreview(saveID, 0, false);
        break;
    case 't':
        Platform::OpenUri(SaveServerWebAddress + "/Discussions/Thread/View.html?Thread=" + UrlEncode(target));
        break;
    case 's':
        OpenSearch(target);
        break;
    case 'b':
        sim->CreatePart(-1, sign.x, sign.y, PT_SPRK, -1);
        break;
    default:
        break;
    }
    return false;
}

bool GameController::MouseWheel(int x, int y, int delta)
{
    return commandInterface->OnMouseWheel(x, y, delta);
}

bool GameController::KeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
    bool result = commandInterface->OnKeyPress(key, character, shift, ctrl, alt);
    if (!result)
        return false;
    Simulation *sim = gameModel->GetSimulation();
    // The arrows steer the first figure except while a selection or placement is under way.
    if (!gameView->SelectModeActive())
    {
        switch (key)
        {
        case KeyRight:
            sim->player.command |= FigureRight;
            break;
        case KeyLeft:
            sim->player.command |= FigureLeft;
            break;
        case KeyDown:
            sim->player.command |= FigureDown;
            break;
        case KeyUp:
            sim->player.command |= FigureUp;
            break;
        default:
            break;
        }
    }
    switch (key)
    {
    case KeyD:
        sim->player2.command |= FigureRight;
        break;
    case KeyA:
        sim->player2.command |= FigureLeft;
        break;
    case KeyS:
        sim->player2.command |= FigureDown;
        break;
    case KeyW:
        sim->player2.command |= FigureUp;
        break;
    default:
        break;
    }
    // With a second figure on the screen these keys only steer it, unless ctrl is held.
    if (sim->elementCount[PT_STKM2] == 0 || ctrl)
    {
        switch (key)
        {
        case KeyS:
            gameView->BeginStampSelection();
            break;
        case KeyW:
            SwitchGravity();
            break;
        case KeyD:
            gameView->SetDebugHUD(!gameView->GetDebugHUD());
            break;
        default:
            break;
        }
    }
    for (DebugInfo *overlay : debugInfo)
        if ((debugFlags & overlay->ID) &&
            !overlay->KeyPress(key, character, shift, ctrl, alt, gameView->GetMousePosition()))
            result = false;
    return result;
}

bool GameController::KeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
    const bool result = commandInterface->OnKeyRelease(key, character, shift, ctrl, alt);
    if (!result)
        return false;
    Simulation *sim = gameModel->GetSimulation();
    switch (key)
    {
    case KeyRight:
    case KeyLeft:
        ReleaseHorizontal(sim->player);
        break;
    case KeyUp:
        sim->player.command &= ~FigureUp;
        break;
    case KeyDown:
        sim->player.command &= ~FigureDown;
        break;
    case KeyA:
    case KeyD:
        ReleaseHorizontal(sim->player2);
        break;
    case KeyW:
        sim->player2.command &= ~FigureUp;
        break;
    case KeyS:
        sim->player2.command &= ~FigureDown;
        break;
    default:
        break;
    }
    return result;
}

// --- Signs ---

int GameController::GetSignAt(int x, int y)
{
    Simulation *sim = gameModel->GetSimulation();
    // The most recently added sign wins.
    for (int i = int(sim->signs.size()) - 1; i >= 0; i--)
    {
        const Sign &sign = sim->signs[i];
        const Sign::Box box = sign.Bounds(sign.DisplayText(*sim));
        if (x >= box.left && x <= box.left + box.width && y >= box.top && y <= box.top + box.height)
            return i;
    }
    return -1;
}

std::string GameController::GetSignText(int index)
{
    return gameModel->GetSimulation()->signs[index].text;
}

// --- Sub-screens ---

// Every menu's tools in menu order, then the element tools no menu shows; the activity
// shows and deletes itself.
void GameController::OpenElementSearch()
{
    std::vector<Tool *> toolList;
    for (Menu *menu : gameModel->GetMenuList())
    {
        if (!menu)
            continue;
        const std::vector<Tool *> menuTools = menu->GetToolList();
        toolList.insert(toolList.end(), menuTools.begin(), menuTools.end());
    }
    const std::vector<Tool *> hidden = gameModel->GetHiddenElementTools();
    toolList.insert(toolList.end(), hidden.begin(), hidden.end());
    new ElementSearchActivity(this, toolList);
}

void GameController::ShowConsole()
{
    if (!console)
        console = new ConsoleController(nullptr, commandInterface);
    console->GetView()->ShowIfInactive();
}

void GameController::HideConsole()
{
    if (console)
        console->GetView()->CloseIfActive();
}
