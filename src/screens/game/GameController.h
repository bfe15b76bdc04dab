// The game screen's controller: it owns the game window and the game model and is the
// road from the window's strokes to the simulation.
#pragma once

class GameModel;
class GameView;
class SaveFile;
class SaveInfo;
namespace ui
{
class Window;
}

class GameController
{
public:
    // Builds the model on the engine's Canvas, then the window.
    GameController();
    // Deletes the model and the window.
    virtual ~GameController();
    GameController(const GameController &) = delete;
    GameController &operator=(const GameController &) = delete;

    // The game window; the controller keeps it.
    GameView *GetView() const { return gameView; }
    GameModel *GetModel() const { return gameModel; }

    // Once a frame from the view's tick: steps the simulation one frame.
    void Update();
    // The view's frame: the simulation rendered over a cleared frame.
    void RenderFrame();
    // The slot's element stamped with the brush at a point, or along a line.
    void DrawPoint(int slot, int x, int y);
    void DrawLine(int slot, int x1, int y1, int x2, int y2);

    // Slot 0 is the left button's element, slot 1 the right button's; 0 erases. The
    // tools take their place with the tool family.
    static constexpr int SlotCount = 2;

    // Keep a copy of the record as the file or save now open and load its save into the
    // cleared simulation; the caller keeps the record it passed.
    void LoadSaveFile(SaveFile *file);
    void LoadSave(SaveInfo *save);

private:
    GameView *gameView;
    GameModel *gameModel;
    int slotElements[SlotCount];

    SaveFile *currentFile = nullptr; // owned copy
    SaveInfo *currentSave = nullptr; // owned copy
};
