// The online save browser's state: query, sort order, the own-saves and favourites
// filters, the page, the current page of results, the tag cloud, the selection for bulk
// actions and the save chosen for opening. The server queries run on two worker threads
// of the model's own (the save list and the tag cloud); Update takes their results over
// on the main thread once a frame and tells the observing views.
//
// While a save-list thread exists (started and not yet joined) the fields it reads (the
// page, query, sort word and both filters) do not change: every operation that would
// change them refuses or skips the change.
#pragma once

#include <pthread.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

class SaveInfo;
class SearchView;

class SearchModel
{
public:
    // The last error when a worker thread cannot be made.
    static constexpr const char *ThreadFailedText = "Could not start the search";

    SearchModel();
    // Waits for threads still running and frees what they return; deletes the loaded save.
    virtual ~SearchModel();
    SearchModel(const SearchModel &) = delete;
    SearchModel &operator=(const SearchModel &) = delete;

    // Starts a search of the page (counted from 1) for the query; false, changing
    // nothing, while a search runs or waits to be taken over.
    bool StartSearch(int page, std::string query);
    // Main thread, once a frame: takes over finished results.
    void Update();

    // Appends the view and sends it the save list, page, sort, own-saves and tag news.
    void AddObserver(SearchView *view);

    std::vector<SaveInfo *> GetSaveList() { return saveList; }
    std::vector<std::pair<std::string, int>> GetTagList() { return tagList; }

    std::vector<int> GetSelected() { return selected; }
    // Adds the id once; notifies only when it was not selected yet.
    void SelectSave(int id);
    // Removes the id; notifies only when it was selected.
    void DeselectSave(int id);
    // Empties the selection without notifying; callers notify.
    void ClearSelected() { selected.clear(); }

    // Each stores its value only while no save-list thread exists, and notifies in any
    // case, so that the view shows the value that holds.
    void SetSort(std::string sort);
    void SetShowOwn(bool show);
    void SetShowFavourite(bool show);

    std::string GetSort() { return currentSort; }
    bool GetShowOwn() { return showOwn; }
    bool GetShowFavourite() { return showFavourite; }
    int GetPageNum() { return currentPage; }
    // Pages of 20 saves; in front-page mode the first page holds 15 (under the tag cloud).
    int GetPageCount();
    std::string GetLastQuery() { return lastQuery; }
    std::string GetLastError() { return lastError; }
    bool GetSaveListLoaded() { return saveListLoaded; }
    bool GetShowTags() { return showTags; }

    // Holds a copy of the save (null holds nothing); the previous copy is deleted.
    void SetLoadedSave(SaveInfo *save);
    SaveInfo *GetLoadedSave() { return loadedSave; }

    void NotifySaveListChanged();
    void NotifyTagListChanged();
    void NotifyPageChanged();
    void NotifySortChanged();
    void NotifyShowOwnChanged();
    void NotifyShowFavouriteChanged();
    void NotifySelectedChanged();

    // Worker threads. Each returns a new list (the save list's records new too) as the
    // thread's result and sets its done flag as its last step.
    static std::vector<SaveInfo *> *SaveListThreadMain(SearchModel *model);
    static std::vector<std::pair<std::string, int>> *TagListThreadMain(SearchModel *model);

    // Makes a worker thread; returns pthread_create's result. Tests replace it to see a
    // thread that cannot be made; null restores pthread_create.
    using ThreadStarter = int (*)(pthread_t *thread, void *(*entry)(void *), void *argument);
    static void SetThreadStarter(ThreadStarter starter);

private:
    // Front-page mode: sort "best", no query, neither filter.
    bool FrontPage() const;
    // The position in the server's list of the current page's first save: the front
    // page's first page holds the saves that fit under the tag cloud, every other page 20.
    int PageStart() const;
    void StartTagThread();
    void StartSaveThread();
    // Joins a thread that was started and frees the list it returned (at destruction).
    void DiscardSaveThread();
    void DiscardTagThread();

    static void *SaveListEntry(void *model);
    static void *TagListEntry(void *model);

    SaveInfo *loadedSave = nullptr; // owned
    std::string currentSort = "best";
    std::string lastQuery;
    std::string lastError;
    std::vector<int> selected;
    std::vector<SearchView *> observers;
    std::vector<SaveInfo *> saveList; // not owned: the view's tiles own the records
    std::vector<std::pair<std::string, int>> tagList;
    int currentPage = 1;
    int resultCount = 0;
    int pendingResultCount = 0; // written by the save-list thread, read after its join
    std::string pendingError;   // the Client's error text after the save-list call; likewise
    bool showOwn = false;
    bool showFavourite = false;
    bool showTags = true;
    bool saveListLoaded = false;
    bool saveThreadRunning = false;
    // Set on the worker with release, read on the main thread with acquire.
    std::atomic<bool> saveThreadDone{false};
    pthread_t saveThread{};
    bool tagThreadRunning = false;
    std::atomic<bool> tagThreadDone{false};
    pthread_t tagThread{};
};
