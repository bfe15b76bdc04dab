// The game screen's controller: it owns the game window and the game model and is the
// road from the window's strokes to the simulation.
#pragma once

class GameModel;
class GameView;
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
    GameView *gameView;
    GameModel *gameModel;
    int slotElements[SlotCount];
    SavePreviewRequest lastSavePreviewRequest{0, 0, false};
    bool hasSavePreviewRequest = false;
};
