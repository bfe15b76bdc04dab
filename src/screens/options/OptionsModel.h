// The settings of the options screen, read from and written to where they live: the
// game's Simulation (heat, ambient heat, Newtonian gravity, water equalisation, air and
// gravity modes), the GameModel (edge mode), the engine (scale, full screen, fast quit)
// and the preferences (which also keep the window settings and the avatar choice).
// Every setter ends by notifying every observing view.
#pragma once

#include <vector>

class GameModel;
class OptionsView;
class Simulation;

class OptionsModel
{
public:
    explicit OptionsModel(GameModel *gameModel);
    virtual ~OptionsModel() = default;
    OptionsModel(const OptionsModel &) = delete;
    OptionsModel &operator=(const OptionsModel &) = delete;

    // Appends the view and at once sends it the settings.
    void AddObserver(OptionsView *observer);

    bool GetHeatSimulation() const;
    void SetHeatSimulation(bool state);
    bool GetAmbientHeatSimulation() const;
    void SetAmbientHeatSimulation(bool state);
    bool GetNewtonianGravity() const;
    // On (re)starts the gravity worker; off stops it and clears the field.
    void SetNewtonianGravity(bool state);
    bool GetWaterEqualisation() const;
    void SetWaterEqualisation(bool state);
    int GetAirMode() const;
    void SetAirMode(int airMode);
    int GetGravityMode() const;
    void SetGravityMode(int gravityMode);
    int GetEdgeMode() const;
    // Through the game model, which also lays or lifts the border walls.
    void SetEdgeMode(int edgeMode);
    // Double size: the engine's scale is 2.
    bool GetScale() const;
    void SetScale(bool doubleSize);
    bool GetFullscreen() const;
    void SetFullscreen(bool fullscreen);
    bool GetFastQuit() const;
    void SetFastQuit(bool fastQuit);
    bool GetShowAvatars() const;
    void SetShowAvatars(bool showAvatars);

private:
    void NotifySettingsChanged();

    GameModel *gameModel; // not owned
    Simulation *sim;      // the game model's, taken once; not owned
    std::vector<OptionsView *> observers; // not owned
};
