// The stamps browser's controller. For now the browser is an empty full-screen window
// that Escape closes; the stamp chosen through OpenSave is handed to the caller's
// callback on the next frame. The pages of stamp tiles come with the browser itself.
#pragma once

class ControllerCallback;
class LocalBrowserView;
class SaveFile;
namespace ui
{
class Window;
}

class LocalBrowserController
{
public:
    explicit LocalBrowserController(ControllerCallback *callback);
    // Closes the window when it is showing, then deletes the callback, the chosen stamp
    // and the window.
    virtual ~LocalBrowserController();
    LocalBrowserController(const LocalBrowserController &) = delete;
    LocalBrowserController &operator=(const LocalBrowserController &) = delete;

    ui::Window *GetView() const;
    // Keeps a copy of the chosen stamp; the browser closes on the next frame.
    void OpenSave(SaveFile *file);
    // The chosen stamp, still owned by the browser; null when closed without a choice.
    SaveFile *GetOpenedStamp() const { return openedStamp; }
    // False when ctrl was held while choosing: the stamp list keeps its order.
    bool GetMoveToFront() const { return moveToFront; }
    void SetMoveToFront(bool move) { moveToFront = move; }
    // Every frame: once a stamp is chosen, closes as Exit does.
    void Update();
    // Closes the window, runs the callback and sets HasExited. Only the first call acts.
    void Exit();

    bool HasExited = false;

private:
    LocalBrowserView *view;
    ControllerCallback *callback; // owned, may be null
    SaveFile *openedStamp = nullptr;
    bool moveToFront = true;
};
