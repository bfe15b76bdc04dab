// The game screen's controller: it owns the game window and the game model and is the
// road from the window's strokes to the simulation.
#pragma once

class GameModel;
class GameView;
class SaveFile;
class SaveInfo;
class Tool;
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
    // The slot's tool of the model (0 left button, 1 right) applied with the model's brush
    // and tool strength: a stamp at a point, or a freehand segment; an empty slot draws
    // nothing.
    void DrawPoint(int slot, int x, int y);
    void DrawLine(int slot, int x1, int y1, int x2, int y2);

    // Keep a copy of the record as the file or save now open and load its save into the
    // cleared simulation; the caller keeps the record it passed.
    void LoadSaveFile(SaveFile *file);
    void LoadSave(SaveInfo *save);

    // The preview of an online save; until the preview screen exists the request is
    // only kept, so callers can be followed.
    struct SavePreviewRequest
    {
        int id;
        int date;
        bool instantOpen;
    };
    void OpenSavePreview(int saveID, int saveDate, bool instantOpen);
    const SavePreviewRequest *LastSavePreviewRequest() const
    {
        return hasSavePreviewRequest ? &lastSavePreviewRequest : nullptr;
    }

    // Every spark turned back into the element it sparked, and the wireless channels cleared.
    void ResetSpark();

private:
    // The model's tool of the slot, given the model's strength; null for an empty slot.
    Tool *StrokeTool(int slot);

    GameView *gameView;
    GameModel *gameModel;
    SaveFile *currentFile = nullptr; // owned copy
    SaveInfo *currentSave = nullptr; // owned copy
    SavePreviewRequest lastSavePreviewRequest{0, 0, false};
    bool hasSavePreviewRequest = false;
};
