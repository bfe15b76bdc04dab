/*
 * Sets up the state of the game screen, saves its settings at the end, and passes changes on to
 * the views. Construction makes the simulation and renderer, applies the stored preferences, then
 * builds the menus and brushes and restores the decoration colour; destruction writes the
 * preferences while those objects still exist and then deletes them. A view that is added gets a
 * run of notifications to bring it up to date. Later changes go through NotifyObservers, which
 * calls the method of the same name on the views with the model as argument, so that a view
 * fetches the values it needs through the getters.
 */
#include "screens/game/GameModel.h"

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "graphics/RenderModes.h"
#include "graphics/Renderer.h"
#include "screens/game/BrushFiles.h"
#include "screens/game/EllipseBrush.h"
#include "screens/game/Favorite.h"
#include "screens/game/GameView.h"
#include "screens/game/Notification.h"
#include "screens/game/TriangleBrush.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"
#include "ui/Engine.h"

namespace
{
// The undo history never keeps more snapshots than this, whatever the preferences say.
constexpr unsigned int MaxUndoHistoryLimit = 200;

// Copied into colourPresets by the constructor, so changing a preset leaves these defaults alone.
const ui::Colour DefaultColourPresets[] = {
    {255, 255, 255, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}, {255, 255, 0, 255},
    {255, 0, 0, 255},     {0, 255, 0, 255},   {0, 0, 255, 255},   {0, 0, 0, 255},
};

// A stored colour channel: above 255 gives 255, anything else its low eight bits.
unsigned char ColourChannel(int value)
{
    // 300 gives 255, 200 stays 200, and a negative value wraps: -1 gives 255 and -56 gives 200.
    return value > 255 ? 255 : (unsigned char)(value & 0xFF);
}

// SetPrefArray is given JSON values, so the numbers are converted one by one, keeping their order.
std::vector<Json::Value> UnsignedArray(const std::vector<unsigned> &values)
{
    return std::vector<Json::Value>(values.begin(), values.end());
}
} // namespace

// Members are initialised in the order the header declares them, not the order of this list. There
// sim comes before ren, so the Renderer is given a finished Simulation; swapping the two
// declarations would pass it an uninitialised pointer.
GameModel::GameModel()
    : clipboard(nullptr), placeSave(nullptr), sim(new Simulation()),
      ren(new Renderer(ui::Engine::Instance().Canvas, sim)), activeMenu(-1), currentBrush(0),
      currentSave(nullptr), currentFile(nullptr), lastTool(nullptr), activeTools(regularToolset),
      decoToolset{}, regularToolset{}, toolStrength(1.0f), redoHistory(nullptr), historyPosition(0),
      undoHistoryLimit(0), activeColourPreset(0), colourSelector(false), colour(255, 0, 0, 255), edgeMode(0)
{
    std::fill(std::begin(decoToolset), std::end(decoToolset), nullptr);
    std::fill(std::begin(regularToolset), std::end(regularToolset), nullptr);
    // Points into the model's own arrays, so changing tool sets means moving this pointer while
    // both sets keep their selections.
    activeTools = regularToolset;

    // The game's renderer draws on the main thread, the interpreter's: it alone may run
    // a script's graphics functions.
    ren->scriptGraphics = true;
    // These defaults must be set before ReadPreferences, which replaces the mode lists only when
    // the stored ones are not empty.
    ren->SetRenderModes({RENDER_FIRE, RENDER_EFFE, RENDER_BASC});
    ren->SetDisplayModes({});
    ren->SetColourMode(0);
    ReadPreferences();

    Favorite::Ref().LoadFavoritesFromPrefs();
    // A UserID of 0 means nobody is logged in, and currentUser keeps its default value.
    const User authUser = Client::Instance().GetAuthUser();
    if (authUser.UserID)
        currentUser = authUser;

    BuildMenus();
    BuildBrushes();
    // Runs after BuildMenus, so the decoration tools exist by the time the selector colour is set.
    ReadDecorationColour();
    colourPresets.assign(std::begin(DefaultColourPresets), std::end(DefaultColourPresets));

    // Read as an int, so a negative stored value becomes a huge one and is capped too.
    undoHistoryLimit = (unsigned int)Client::Instance().GetPrefInteger("Simulation.UndoHistoryLimit", 5);
    // With 32-bit integers a stored -1 becomes 4294967295 and ends as 200; 0 stays 0.
    if (undoHistoryLimit > MaxUndoHistoryLimit)
        undoHistoryLimit = MaxUndoHistoryLimit;
}

GameModel::~GameModel()
{
    // Has to run before the deletions, since it reads the modes and switches out of ren and sim.
    WritePreferences();
    Favorite::Ref().SaveFavoritesToPrefs();

    DeleteMenusAndTools();
    for (Brush *brush : brushList)
        delete brush;

    // From here on, pointers that were never set are null, and deleting null does nothing.
    delete sim;
    delete ren;
    delete placeSave;
    delete clipboard;
    delete currentSave;
    delete currentFile;
    delete redoHistory;
    // The notifications, quick options and history snapshots are the controller's to
    // delete, before it deletes the model.
}

void GameModel::ReadPreferences()
{
    Client &client = Client::Instance();
    ren->SetColourMode(client.GetPrefUInteger("Renderer.ColourMode", 0));
    // Empty lists keep the defaults.
    if (std::vector<unsigned> modes = client.GetPrefUIntegerArray("Renderer.DisplayModes"); !modes.empty())
        ren->SetDisplayModes(modes);
    if (std::vector<unsigned> modes = client.GetPrefUIntegerArray("Renderer.RenderModes"); !modes.empty())
        ren->SetRenderModes(modes);
    ren->gravityFieldEnabled = client.GetPrefBool("Renderer.GravityField", false);
    ren->decorationsEnabled = client.GetPrefBool("Renderer.Decorations", true);

    // The mode is kept in the model as well as applied, because WritePreferences stores this
    // member rather than asking the simulation.
    edgeMode = client.GetPrefInteger("Simulation.EdgeMode", 0);
    sim->ApplyEdgeMode(edgeMode);
    // The thread is started only for a nonzero preference; the value written back later comes from
    // the gravity object's enabled flag.
    if (client.GetPrefInteger("Simulation.NewtonianGravity", 0))
        sim->newtonianGravity->StartThread();
    sim->aheatEnable = client.GetPrefInteger("Simulation.AmbientHeat", 0);
    sim->prettyPowder = client.GetPrefInteger("Simulation.PrettyPowder", 0);
}

void GameModel::WritePreferences()
{
    Client &client = Client::Instance();
    client.SetPref("Renderer.ColourMode", Json::Value(ren->GetColourMode()));
    client.SetPrefArray("Renderer.DisplayModes", UnsignedArray(ren->GetDisplayModes()));
    client.SetPrefArray("Renderer.RenderModes", UnsignedArray(ren->GetRenderModes()));
    client.SetPref("Renderer.GravityField", Json::Value(ren->gravityFieldEnabled));
    client.SetPref("Renderer.Decorations", Json::Value(ren->decorationsEnabled != 0));
    client.SetPref("Renderer.DebugMode", Json::Value(ren->debugLines));
    client.SetPref("Simulation.EdgeMode", Json::Value(edgeMode));
    client.SetPref("Simulation.NewtonianGravity", Json::Value(sim->newtonianGravity->enabled));
    client.SetPref("Simulation.AmbientHeat", Json::Value(sim->aheatEnable));
    client.SetPref("Simulation.PrettyPowder", Json::Value(sim->prettyPowder));
    // The channels are widened to int, so they are stored as plain numbers that
    // ReadDecorationColour can read back unchanged.
    client.SetPref("Decoration.Red", Json::Value(int(colour.Red)));
    client.SetPref("Decoration.Green", Json::Value(int(colour.Green)));
    client.SetPref("Decoration.Blue", Json::Value(int(colour.Blue)));
    client.SetPref("Decoration.Alpha", Json::Value(int(colour.Alpha)));
    // The limit in use is written, so a stored 1000 that was capped at startup is replaced by 200
    // unless the limit was set again meanwhile.
    client.SetPref("Simulation.UndoHistoryLimit", Json::Value(undoHistoryLimit));
}

void GameModel::BuildBrushes()
{
    // The order fixes the brush numbers: 0 is the ellipse, 1 the plain Brush, 2 the triangle, and
    // brushes from files start at 3. The constructor selects 0, and GetBrush relies on the list
    // not being empty.
    brushList.push_back(new EllipseBrush(ui::Point(4, 4)));
    brushList.push_back(new Brush(ui::Point(4, 4)));
    brushList.push_back(new TriangleBrush(ui::Point(4, 4)));
    for (std::unique_ptr<Brush> &brush : LoadBrushFiles(Client::Instance()))
        brushList.push_back(brush.release());
}

void GameModel::ReadDecorationColour()
{
    Client &client = Client::Instance();
    // The fallbacks replace the red the constructor first puts in colour, so without stored values
    // the colour is 200, 100, 50 and opaque.
    const ui::Colour stored(ColourChannel(client.GetPrefInteger("Decoration.Red", 200)),
                            ColourChannel(client.GetPrefInteger("Decoration.Green", 100)),
                            ColourChannel(client.GetPrefInteger("Decoration.Blue", 50)),
                            ColourChannel(client.GetPrefInteger("Decoration.Alpha", 255)));
    SetColourSelectorColour(stored);
}

void GameModel::AddObserver(GameView *observer)
{
    // Added to the list before it is told anything, so a change set off by one of the calls below
    // reaches this view too. The view must be ready for all of these calls before it is passed in.
    observers.push_back(observer);
    observer->NotifySimulationChanged(this);
    observer->NotifyRendererChanged(this);
    observer->NotifyPausedChanged(this);
    observer->NotifySaveChanged(this);
    observer->NotifyBrushChanged(this);
    observer->NotifyMenuListChanged(this);
    observer->NotifyToolListChanged(this);
    observer->NotifyUserChanged(this);
    observer->NotifyZoomChanged(this);
    observer->NotifyColourSelectorVisibilityChanged(this);
    observer->NotifyColourSelectorColourChanged(this);
    observer->NotifyColourPresetsChanged(this);
    observer->NotifyColourActivePresetChanged(this);
    observer->NotifyQuickOptionsChanged(this);
    observer->NotifyLastToolChanged(this);
    UpdateQuickOptions();
}

// A view added during the loop is not in the copy and misses this round, but AddObserver sends it
// the state itself. Looping over observers directly would break when push_back moves its storage.
template <typename Notify> void GameModel::NotifyObservers(Notify notify)
{
    // Over a copy: an observer may add observers while it is told.
    for (GameView *observer : std::vector<GameView *>(observers))
        notify(observer);
}

// The name serves both as the model's method and as the view's, so the two must match. A new
// notification needs a declaration in the model, a method in GameView and a line below.
#define GAME_MODEL_NOTIFY(name)                                                                              \
    void GameModel::name()                                                                                   \
    {                                                                                                        \
        NotifyObservers([this](GameView *observer) { observer->name(this); });                               \
    }

GAME_MODEL_NOTIFY(NotifySimulationChanged)
GAME_MODEL_NOTIFY(NotifyRendererChanged)
GAME_MODEL_NOTIFY(NotifyPausedChanged)
GAME_MODEL_NOTIFY(NotifySaveChanged)
GAME_MODEL_NOTIFY(NotifyBrushChanged)
GAME_MODEL_NOTIFY(NotifyMenuListChanged)
GAME_MODEL_NOTIFY(NotifyToolListChanged)
GAME_MODEL_NOTIFY(NotifyActiveToolsChanged)
GAME_MODEL_NOTIFY(NotifyUserChanged)
GAME_MODEL_NOTIFY(NotifyZoomChanged)
GAME_MODEL_NOTIFY(NotifyColourSelectorVisibilityChanged)
GAME_MODEL_NOTIFY(NotifyColourSelectorColourChanged)
GAME_MODEL_NOTIFY(NotifyColourPresetsChanged)
GAME_MODEL_NOTIFY(NotifyColourActivePresetChanged)
GAME_MODEL_NOTIFY(NotifyQuickOptionsChanged)
GAME_MODEL_NOTIFY(NotifyLastToolChanged)
GAME_MODEL_NOTIFY(NotifyPlaceSaveChanged)
GAME_MODEL_NOTIFY(NotifyNotificationsChanged)
GAME_MODEL_NOTIFY(NotifyInfoTipChanged)
GAME_MODEL_NOTIFY(NotifyToolTipChanged)

#undef GAME_MODEL_NOTIFY

void GameModel::NotifyLogChanged(const std::string &entry)
{
    // Written out by hand because it passes an extra argument. The entry is captured by reference,
    // which works because the calls finish before this method returns.
    NotifyObservers([this, &entry](GameView *observer) { observer->NotifyLogChanged(this, entry); });
}
