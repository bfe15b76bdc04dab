// The online save browser's controller: owns the search model and the window, turns the
// window's requests into searches (a typed query waits 600 ms after the last keystroke),
// opens the preview of a save and, once the user opens the save there, leaves so that
// the game screen loads it. It also runs the bulk actions on the selected saves (delete,
// publish or unpublish, favourite or unfavourite) as tasks in a task window.
//
// The game screen keeps the controller for its own life: Exit closes the window and runs
// the callback but never sets HasExited.
#pragma once

#include <atomic>
#include <memory>
#include <string>

class ControllerCallback;
class PreviewController;
class SaveInfo;
class SearchModel;
class SearchView;

class SearchController
{
public:
    class OpenCallback;

    // The callback is owned and may be null. Starts the first search (the front page).
    explicit SearchController(ControllerCallback *callback = nullptr);
    // Deletes the preview, closes the window when it is current, then deletes the model,
    // the window and the callback.
    ~SearchController();
    SearchController(const SearchController &) = delete;
    SearchController &operator=(const SearchController &) = delete;

    // Once a frame from the window's tick: refreshes, due typed searches, the model's
    // results and the preview's exit.
    void Update();
    // Closes the window and runs the callback.
    void Exit();
    // Shows the query in the search field and searches it at once.
    void SetSearchText(std::string query);
    // The save chosen in a preview, or null; ReleaseLoadedSave deletes it.
    SaveInfo *GetLoadedSave();
    void ReleaseLoadedSave();

    // A search of page 1 for the query: at once, or 600 ms after the last such request.
    void RequestSearch(std::string query, bool now);
    void NextPage();
    void PrevPage();
    // Fetches page n when it is another page between 1 and the page count.
    void SetPage(int page);
    void ToggleSort();
    // The two filters exclude each other; both stay off while nobody is logged in.
    void SetOwnSavesFilter(bool on);
    void SetFavouritesFilter(bool on);
    // Only while a user is logged in.
    void SetSaveSelected(int id, bool selected);
    void ClearSelection();
    // Handed to every preview opened from here; set while Control is held.
    void SetInstantOpen(bool instant) { instantOpen = instant; }
    void OpenPreview(int id, int version);

    // Bulk actions on the selection, each after a question where one is asked.
    void RemoveSelected();
    void removeSelectedC();
    void UnpublishSelected(bool publish);
    void unpublishSelectedC(bool publish);
    void FavouriteSelected();

    SearchView *GetView() const { return searchView; }
    SearchModel *GetModel() const { return searchModel; }
    PreviewController *GetPreview() const { return activePreview; }
    bool GetInstantOpen() const { return instantOpen; }

    bool HasExited = false; // never set: the game screen keeps this controller

private:
    // Deletes the preview, if any.
    void DeletePreview();
    // Update's last step: forgets a preview that has exited and leaves when the user
    // opened its save.
    void UpdatePreview();

    SearchModel *searchModel;
    SearchView *searchView;
    PreviewController *activePreview = nullptr; // owned
    ControllerCallback *callback;               // owned
    double nextQueryTime = 0;                   // Platform::TimeMs when the typed query is due
    std::string nextQuery;
    bool nextQueryDone = true;
    bool instantOpen = false;
    // "Search the current page again", set by the delete and publish tasks on their
    // worker threads; shared with them so that a task outliving the controller writes
    // into memory of its own.
    std::shared_ptr<std::atomic<bool>> doRefresh = std::make_shared<std::atomic<bool>>(false);
};
