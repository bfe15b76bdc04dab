// The local save browser: a 450 by 300 window listing the ".kvs" files of one directory
// as tiles, with a search box. The files are read and parsed on a background task; the
// tiles are built one per frame and shown together once the last is built. A tile opens
// its file (handing a copy to the callback and closing), renames it or deletes it.
// The window shows itself when made and deletes itself after it exits.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "WindowActivity.h"
#include "tasks/TaskListener.h"

class FileSelectedCallback;
class LoadFilesTask;
class SaveFile;
namespace ui
{
class Label;
class ProgressBar;
class SaveButton;
class ScrollPanel;
} // namespace ui

class FileBrowserActivity : public TaskListener, public WindowActivity
{
public:
    static constexpr int Width = 450;
    static constexpr int Height = 300;

    class SearchAction;

    // Shows the window and starts loading every save file of the directory. The callback
    // is owned and may be null.
    FileBrowserActivity(std::string directory, FileSelectedCallback *callback);

    // The grid is full once the load's records are all turned into tiles.
    void NotifyDone(Task *task) override;
    void NotifyError(Task *task) override {}
    void NotifyProgress(Task *task) override;
    void NotifyStatus(Task *task) override {}
    // Deletes the callback; a load still running is discarded (its worker joined, its
    // records freed), as are records and tiles never shown.
    ~FileBrowserActivity() override;

    void OnDraw() override;
    // Polls the load, then builds one tile a frame; adds them all once the last is built.
    void OnTick(float dt) override;
    // Escape or a press outside: closes.
    void OnTryExit(ExitCause cause) override;
    // A press on or outside the window's frame line closes.
    void OnMouseDown(int x, int y, int button) override;

    // Clears the shown state and starts a load of the files whose name contains the
    // search text (any case).
    void LoadDirectory(std::string directory, std::string search);
    // Loads with the new search text; while a load runs the text is kept, and listed once
    // that load has ended.
    void DoSearch(std::string search);
    // Hands a copy of the file to the callback and closes.
    void SelectSave(SaveFile *file);
    // Asks for a new name and renames the file; reloads the list when that worked. A
    // blank name or one that would move the file out of the folder is refused; a
    // cancelled question does nothing.
    void RenameSave(SaveFile *file);
    // Asks whether to delete the file; removes it and reloads the list when confirmed.
    void DeleteSave(SaveFile *file);

    LoadFilesTask *task = nullptr; // the load in progress; blocks a new search
    std::string listedSearch; // the search text of the latest load
    std::optional<std::string> searchWhileLoading; // the box's text when it changed during a load
    FileSelectedCallback *callback; // owned, may be null
    ui::ScrollPanel *itemList;
    ui::Label *infoText;
    ui::ProgressBar *progressBar;
    std::vector<SaveFile *> files;                 // loaded records not yet in a tile; owned
    std::vector<ui::SaveButton *> components;      // tiles shown in the item list
    std::vector<ui::SaveButton *> componentsQueue; // tiles built, not yet added; owned
    std::string directory;

    int totalFiles = 0;
    int fileX = 0; // column of the next tile
    int fileY = 0; // row of the next tile
    int buttonWidth;
    int buttonHeight;
    int buttonAreaWidth;
    int buttonAreaHeight;
    int buttonXOffset = 0;
    int buttonYOffset = 0;
    static constexpr int buttonPadding = 2;
    static constexpr int filesX = 4; // columns
    static constexpr int filesY = 3; // rows that size a tile; the list scrolls beyond them
};
