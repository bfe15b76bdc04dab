/*
 * Runs the local save browser as steps spread over frames. LoadDirectory clears the old state and
 * starts a LoadFilesTask, OnTick polls it, and NotifyDone takes its records into files. Later
 * ticks turn one record at a time into a tile in componentsQueue, then move the whole queue to
 * components and itemList. A search, a rename or a delete leads back to LoadDirectory, which can
 * interrupt any of these stages, so each container's ownership must be kept to.
 */
#include "screens/filebrowser/FileBrowserActivity.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "client/LocalFileName.h"
#include "client/SaveFile.h"
#include "graphics/Canvas.h"
#include "screens/filebrowser/FileSelectedCallback.h"
#include "screens/filebrowser/LoadFilesTask.h"
#include "screens/filebrowser/SaveSelectedAction.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/SaveButton.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"
#include "ui/TextboxAction.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/TextPrompt.h"

namespace
{
// The context menu of local tiles: "Open", "Rename" and "Delete".
constexpr int LocalTileMenu = 1;

void AlignLeft(ui::Component *component)
{
    component->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    component->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
}
} // namespace

class FileBrowserActivity::SearchAction : public ui::TextboxAction
{
public:
    explicit SearchAction(FileBrowserActivity *browser) : browser(browser) {}
    void TextChangedCallback(ui::Textbox *sender) override { browser->DoSearch(sender->GetText()); }

private:
    FileBrowserActivity *browser;
};

FileBrowserActivity::FileBrowserActivity(std::string directory, FileSelectedCallback *callback)
    : WindowActivity(ui::Point(-1, -1), ui::Point(Width, Height)), callback(callback), directory(directory)
{
    auto *title = new ui::Label(ui::Point(4, 5), ui::Point(Size.X - 8, 18), "Save Browser");
    title->TextColour = ui::ColourGold;
    AlignLeft(title);
    AddComponent(title);

    auto *searchBox = new ui::Textbox(ui::Point(8, 25), ui::Point(Size.X - 16, 16), "", "[search]");
    searchBox->SetAction(new SearchAction(this));
    AlignLeft(searchBox);
    AddComponent(searchBox);
    FocusComponent(searchBox);

    itemList = new ui::ScrollPanel(ui::Point(4, 45), ui::Point(Size.X - 8, Size.Y - 53));
    itemList->Visible = false;
    AddComponent(itemList);

    // The bar and the label share this spot, (125, 162) in a 450 by 300 window, because
    // LoadDirectory and NotifyDone never leave both visible.
    const ui::Point statusPosition((Size.X - 200) / 2, (Size.Y - 66) / 2 + 45);
    progressBar = new ui::ProgressBar(statusPosition, ui::Point(200, 17), 0, "");
    AddComponent(progressBar);

    infoText = new ui::Label(statusPosition, ui::Point(200, 17), "No saves found");
    AlignLeft(infoText);
    AddComponent(infoText);

    buttonAreaWidth = itemList->Size.X;
    buttonAreaHeight = itemList->Size.Y;
    // The list area is 442 by 247, so a tile is 442 / 4 - 4 = 106 wide and 247 / 3 - 4 = 78 high;
    // integer division drops the remainders.
    buttonWidth = buttonAreaWidth / filesX - buttonPadding * 2;
    buttonHeight = buttonAreaHeight / filesY - buttonPadding * 2;

    // Comes last because LoadDirectory uses itemList, infoText and progressBar.
    LoadDirectory(directory, "");
}

FileBrowserActivity::~FileBrowserActivity()
{
    // A load still under way is never collected: stop it and free what it read.
    if (task)
    {
        task->Discard();
        delete task;
    }
    for (SaveFile *file : files)
        delete file;
    for (ui::SaveButton *button : componentsQueue)
        delete button;
    // Tiles taken out of the list by a reload that did not finish; the list deletes the
    // ones it still holds.
    const std::vector<ui::Component *> &shown = itemList->Children;
    for (ui::SaveButton *button : components)
        if (std::find(shown.begin(), shown.end(), button) == shown.end())
            delete button;
    delete callback;
}

void FileBrowserActivity::LoadDirectory(std::string directory, std::string search)
{
    if (task)
    {
        // Only one load at a time: the one under way is dropped.
        task->Discard();
        delete task;
        task = nullptr;
    }
    // The shown tiles are detached but not deleted, since a rename or delete gets here from inside
    // a tile's own action and would free its sender. They stay in components until NotifyDone or
    // the destructor deals with them.
    for (ui::SaveButton *button : components)
    {
        RemoveComponent(button);
        itemList->RemoveChild(button);
    }
    for (ui::SaveButton *button : componentsQueue)
        delete button;
    componentsQueue.clear();
    for (SaveFile *file : files)
        delete file;
    files.clear();

    infoText->Visible = false;
    itemList->Visible = false;
    progressBar->Visible = true;
    progressBar->SetProgress(-1);
    progressBar->SetStatus("Loading files");

    listedSearch = search;
    // Text kept during the dropped load is out of date. The search parameter is a copy, so
    // NotifyDone can pass the kept text itself.
    searchWhileLoading.reset();
    task = new LoadFilesTask(directory, search);
    task->SetListener(this);
    task->Start();
}

void FileBrowserActivity::DoSearch(std::string search)
{
    // Only the latest text is kept, so several letters typed during a load lead to at most one
    // further load when it ends.
    if (task)
        searchWhileLoading = std::move(search);
    else
        LoadDirectory(directory, search);
}

void FileBrowserActivity::NotifyDone(Task *)
{
    fileX = 0;
    fileY = 0;
    // The task's destructor leaves the records alone, so from here the window owns them; they must
    // be fetched before the task is deleted.
    files = task->GetSaveFiles();
    totalFiles = int(files.size());
    delete task;
    task = nullptr;
    if (!files.empty())
        itemList->Visible = true;
    else
    {
        progressBar->Visible = false;
        infoText->Visible = true;
    }
    // LoadDirectory took these old tiles out of itemList, so the list will not delete them a
    // second time.
    for (ui::SaveButton *button : components)
        delete button;
    components.clear();
    // Letters typed while the files were read: what is listed must match the box.
    if (searchWhileLoading && *searchWhileLoading != listedSearch)
        LoadDirectory(directory, *searchWhileLoading);
}

void FileBrowserActivity::NotifyProgress(Task *)
{
    progressBar->SetProgress(task->GetProgress());
}

void FileBrowserActivity::OnTick(float dt)
{
    if (task)
        task->Poll();
    if (!files.empty())
    {
        // Records are taken from the end, so the tiles run in reverse of the loaded order: a, b, c
        // are laid out as c, b, a.
        SaveFile *file = files.back();
        files.pop_back();
        // The row advances only when a further tile needs it, so fileY stays the row of the last
        // tile placed, which the InnerSize sum relies on.
        if (fileX == filesX)
        {
            fileX = 0;
            fileY++;
        }
        const ui::Point position(buttonPadding + buttonXOffset + fileX * (buttonPadding * 2 + buttonWidth),
                                 buttonPadding + buttonYOffset + fileY * (buttonHeight + buttonPadding * 2));
        auto *button = new ui::SaveButton(position, ui::Point(buttonWidth, buttonHeight), file);
        button->BuildContextMenu(LocalTileMenu);
        button->Tick(dt);
        button->SetAction(new SaveSelectedAction(this));
        progressBar->SetStatus("Rendering thumbnails");
        // The popped record already counts as done: the first of 8 gives 12.5, cut to 12.
        progressBar->SetProgress(int(float(totalFiles - int(files.size())) / float(totalFiles) * 100));
        componentsQueue.push_back(button);
        fileX++;
    }
    else if (!componentsQueue.empty())
    {
        // Reached one tick after the last tile is built: three records take three ticks, and the
        // next tick shows them all.
        for (ui::SaveButton *button : componentsQueue)
        {
            components.push_back(button);
            itemList->AddChild(button);
        }
        componentsQueue.clear();
        // A row is 82 high, so 4 tiles give an inner height of 82 and 5 tiles give 164.
        itemList->InnerSize.Y = (buttonHeight + buttonPadding * 2) * (fileY + 1);
        progressBar->Visible = false;
    }
}

void FileBrowserActivity::SelectSave(SaveFile *file)
{
    if (callback)
        callback->FileSelected(new SaveFile(*file));
    Exit();
}

void FileBrowserActivity::DeleteSave(SaveFile *file)
{
    const std::string message = "Are you sure you want to delete " + file->GetDisplayName() + ".kvs?";
    if (!ConfirmPrompt::Blocking("Delete Save", message, "Confirm"))
        return;
    std::remove(file->GetFilename().c_str()); // a failure shows as the file still listed
    LoadDirectory(directory, "");
}

void FileBrowserActivity::RenameSave(SaveFile *file)
{
    const std::optional<std::string> answer =
        TextPrompt::BlockingAnswer("Rename", "Change save name", file->GetDisplayName(), "", false);
    if (!answer)
        return; // cancelled: the user chose not to rename
    const std::string &newName = *answer;
    switch (CheckLocalFileName(newName))
    {
    case LocalFileNameCheck::Empty:
        ErrorMessage::Blocking("Error", "No save name given");
        return;
    case LocalFileNameCheck::LeavesFolder: // the file would move out of the folder
        ErrorMessage::Blocking("Error", LocalFileNameRefusal);
        return;
    case LocalFileNameCheck::Valid:
        break;
    }
    const std::string newPath = directory + "/" + newName + ".kvs";
    // rename would silently replace another save of that name.
    std::error_code ignored;
    // Giving a save its present name is allowed, because equivalent then finds both paths to be
    // the same file. If that comparison fails with an error it returns false, and the name counts
    // as taken.
    const bool replacesAnother = std::filesystem::exists(newPath, ignored) &&
                                 !std::filesystem::equivalent(newPath, file->GetFilename(), ignored);
    if (replacesAnother || std::rename(file->GetFilename().c_str(), newPath.c_str()) != 0)
    {
        ErrorMessage::Blocking("Error", "Could not rename file");
        return;
    }
    LoadDirectory(directory, "");
}

void FileBrowserActivity::OnDraw()
{
    Canvas *canvas = GetCanvas();
    canvas->ClearRect(Position.X - 2, Position.Y - 2, Size.X + 4, Size.Y + 4);
    canvas->DrawRect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
}

void FileBrowserActivity::OnTryExit(ExitCause)
{
    Exit();
}

void FileBrowserActivity::OnMouseDown(int x, int y, int)
{
    // The bounds are exclusive: with Position.X 100 and Size.X 450, x from 101 to 549 is inside.
    const bool inside = x > Position.X && x < Position.X + Size.X && y > Position.Y && y < Position.Y + Size.Y;
    if (!inside)
        Exit();
}
