// The stamps browser: pages of stamp tiles from the stamp list, newest first. A tile
// opens its stamp (the browser closes on the next frame and the callback reads the
// stamp); tiles can be selected and the selected stamps deleted on a background task;
// "Rescan" rebuilds the list from the stamp files. Escape closes without a stamp.
#pragma once

#include <string>

class ControllerCallback;
class LocalBrowserModel;
class LocalBrowserView;
class SaveFile;
namespace ui
{
class Window;
}

class LocalBrowserController
{
public:
    // Loads page 1. The callback is owned and may be null; the caller shows the view.
    explicit LocalBrowserController(ControllerCallback *callback);
    // Closes the view when it is showing, then deletes the callback, the model and the view.
    virtual ~LocalBrowserController();
    LocalBrowserController(const LocalBrowserController &) = delete;
    LocalBrowserController &operator=(const LocalBrowserController &) = delete;

    ui::Window *GetView() const;

    // Keeps a copy of the stamp; the browser closes on the next frame.
    void OpenSave(SaveFile *file);
    // The opened stamp, still owned by the browser; null when closed without a choice.
    SaveFile *GetOpenedStamp() const;
    // False while ctrl was held: the stamp keeps its place in the stamp list.
    bool GetMoveToFront() const;
    void SetMoveToFront(bool move);

    // A tile's selection box changed.
    void Selected(std::string stampID, bool selected);
    void NextPage();
    void PrevPage();
    // Loads page n when it is another existing page.
    void SetPage(int page);

    // Asks whether to delete the selected stamps.
    void RemoveSelected();
    // Deletes the selected stamps on a task behind a modal progress window.
    void removeSelectedC();
    // Asks whether to rebuild the stamp list from the stamp files.
    void RescanStamps();

    // Every frame: once a stamp is opened, closes the view and runs the callback.
    void Update();
    // Closes the view and runs the callback.
    void Exit();

    bool HasExited = false;

private:
    ControllerCallback *callback; // owned, may be null
    LocalBrowserView *view;
    LocalBrowserModel *model;

    // Closes the view, runs the callback once and sets HasExited.
    void Close();
};
