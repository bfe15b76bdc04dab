/*
 * Runs the save browser's searches without blocking the main thread and tells the views what came
 * of them. StartSearch records the request, empties the old results and starts a worker, which
 * asks the Client and hands its list back as the thread's result, with the total and the error
 * text left in pending fields. Update sees the done flag, joins the thread and publishes the
 * result. The workers never touch the running flags, by which the other methods refuse a second
 * search, hold back changes to what a worker reads, and know whether a thread needs joining.
 */
#include "screens/search/SearchModel.h"

#include <algorithm>
#include <memory>

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "screens/search/SearchView.h"

namespace
{
constexpr int SavesPerPage = 20;
// The tag cloud leaves room for three rows of five tiles: the front page's first page
// shows this many saves, and its second page starts after them.
constexpr int SavesUnderTagCloud = 15;
constexpr int TagsPerCloud = 24;

int CreateThread(pthread_t *thread, void *(*entry)(void *), void *argument)
{
    // The null attributes make a joinable thread, which Update and the destructor rely on to
    // collect the result.
    return pthread_create(thread, nullptr, entry, argument);
}

SearchModel::ThreadStarter threadStarter = CreateThread;
} // namespace

void SearchModel::SetThreadStarter(ThreadStarter starter)
{
    threadStarter = starter ? starter : CreateThread;
}

SearchModel::SearchModel() = default;

SearchModel::~SearchModel()
{
    // The model lives as long as the game screen; a thread still running at shutdown
    // would otherwise write its done flag into freed memory.
    DiscardSaveThread();
    DiscardTagThread();
    delete loadedSave;
}

void SearchModel::DiscardSaveThread()
{
    if (!saveThreadRunning)
        return;
    saveThreadRunning = false;
    void *result = nullptr;
    // Blocks until the worker's Client call returns. No view ever received these records, so they
    // are deleted here; the unique_ptr frees just the vector.
    pthread_join(saveThread, &result);
    std::unique_ptr<std::vector<SaveInfo *>> list(static_cast<std::vector<SaveInfo *> *>(result));
    if (list)
        for (SaveInfo *save : *list)
            delete save;
}

void SearchModel::DiscardTagThread()
{
    if (!tagThreadRunning)
        return;
    tagThreadRunning = false;
    void *result = nullptr;
    pthread_join(tagThread, &result);
    delete static_cast<std::vector<std::pair<std::string, int>> *>(result);
}

bool SearchModel::FrontPage() const
{
    return currentSort == "best" && lastQuery.empty() && !showOwn && !showFavourite;
}

int SearchModel::GetPageCount()
{
    // The front page's 15 saves count as one page and the rest is rounded up to pages of 20: 35
    // results give 1 + 39 / 20 = 2 pages, 36 give 1 + 40 / 20 = 3.
    if (FrontPage() && resultCount > SavesUnderTagCloud)
        return 1 + (resultCount - SavesUnderTagCloud + SavesPerPage - 1) / SavesPerPage;
    // Rounds up, with at least one page: 0 results give 19 / 20 = 0, raised to 1, and 41 give 60 /
    // 20 = 3.
    return std::max(1, (resultCount + SavesPerPage - 1) / SavesPerPage);
}

int SearchModel::PageStart() const
{
    // In front-page mode page 2 starts at 15 and page 3 at 35, where another search would start
    // them at 20 and 40.
    if (FrontPage() && currentPage > 1)
        return SavesUnderTagCloud + (currentPage - 2) * SavesPerPage;
    return (currentPage - 1) * SavesPerPage;
}

bool SearchModel::StartSearch(int page, std::string query)
{
    if (saveThreadRunning)
        return false;
    lastQuery = std::move(query);
    lastError.clear();
    saveListLoaded = false;
    currentPage = page;
    saveList.clear();
    // FrontPage reads lastQuery, so the new query must be stored by now.
    showTags = page == 1 && FrontPage();

    NotifySaveListChanged();
    NotifyTagListChanged();
    NotifyPageChanged();
    selected.clear();
    NotifySelectedChanged();

    // The cloud is fetched once; a failed fetch (an empty list) is tried again by the
    // next front-page search.
    if (showTags && tagList.empty() && !tagThreadRunning)
        StartTagThread();
    StartSaveThread();
    return true;
}

void SearchModel::StartTagThread()
{
    // Cleared before the thread exists: done afterwards, it could wipe out a flag that a quick
    // worker had already set, and Update would never take the list over.
    tagThreadDone.store(false, std::memory_order_relaxed);
    tagThreadRunning = threadStarter(&tagThread, &SearchModel::TagListEntry, this) == 0;
}

void SearchModel::StartSaveThread()
{
    saveThreadDone.store(false, std::memory_order_relaxed);
    saveThreadRunning = threadStarter(&saveThread, &SearchModel::SaveListEntry, this) == 0;
    if (saveThreadRunning)
        return;
    // Without a thread the search is over at once, as a failed one: the view shows the
    // reason instead of "Loading..." and later searches are not refused.
    lastError = ThreadFailedText;
    saveListLoaded = true;
    resultCount = 0;
    NotifyPageChanged();
    NotifySaveListChanged();
}

void SearchModel::Update()
{
    if (saveThreadRunning && saveThreadDone.load(std::memory_order_acquire))
    {
        // Lowered before the views are told, so that a search or filter change made in response is
        // accepted.
        saveThreadRunning = false;
        lastError.clear();
        saveListLoaded = true;
        void *result = nullptr;
        pthread_join(saveThread, &result);
        std::unique_ptr<std::vector<SaveInfo *>> list(static_cast<std::vector<SaveInfo *> *>(result));
        if (list)
            saveList = *list;
        // An error text counts only when there is nothing to show. "Unspecified Error" is treated
        // as no error, so the views then see a plain empty result.
        if (saveList.empty())
        {
            lastError = pendingError;
            if (lastError == "Unspecified Error")
                lastError.clear();
        }
        resultCount = pendingResultCount;
        NotifyPageChanged();
        NotifySaveListChanged();
    }
    if (tagThreadRunning && tagThreadDone.load(std::memory_order_acquire))
    {
        tagThreadRunning = false;
        void *result = nullptr;
        pthread_join(tagThread, &result);
        std::unique_ptr<std::vector<std::pair<std::string, int>>> list(
            static_cast<std::vector<std::pair<std::string, int>> *>(result));
        tagList = list ? *list : std::vector<std::pair<std::string, int>>();
        NotifyTagListChanged();
    }
}

void *SearchModel::SaveListEntry(void *model)
{
    return SaveListThreadMain(static_cast<SearchModel *>(model));
}

void *SearchModel::TagListEntry(void *model)
{
    return TagListThreadMain(static_cast<SearchModel *>(model));
}

std::vector<SaveInfo *> *SearchModel::SaveListThreadMain(SearchModel *model)
{
    Client &client = Client::Instance();
    std::string category;
    if (model->showFavourite)
        category = "Favourites";
    if (model->showOwn)
    {
        // The own-saves filter takes precedence over favourites, but only for a signed-in user:
        // with UserID 0 the category stays as the favourites filter left it.
        const User user = client.GetAuthUser();
        if (user.UserID != 0)
            category = "by:" + user.Username;
    }
    // Only "new" sorts by date; any other word, "best" included, sorts by votes.
    const std::string sort = model->currentSort == "new" ? "date" : "votes";
    std::vector<SaveInfo *> *list = client.SearchSaves(model->PageStart(), SavesPerPage, model->lastQuery,
                                                       sort, category, model->pendingResultCount);
    // Taken here rather than in Update: the tag thread and the bulk tasks overwrite the
    // Client's one error text meanwhile.
    model->pendingError = client.GetLastError();
    // Comes last because Update joins as soon as it sees the flag, and a slow step after it would
    // stall the main thread.
    model->saveThreadDone.store(true, std::memory_order_release);
    return list;
}

std::vector<std::pair<std::string, int>> *SearchModel::TagListThreadMain(SearchModel *model)
{
    int count = 0;
    std::vector<std::pair<std::string, int>> *list = Client::Instance().SearchTags(0, TagsPerCloud, "", count);
    model->tagThreadDone.store(true, std::memory_order_release);
    return list;
}

void SearchModel::AddObserver(SearchView *view)
{
    observers.push_back(view);
    view->NotifySaveListChanged(this);
    view->NotifyPageChanged(this);
    view->NotifySortChanged(this);
    view->NotifyShowOwnChanged(this);
    view->NotifyTagListChanged(this);
}

void SearchModel::SelectSave(int id)
{
    if (std::find(selected.begin(), selected.end(), id) != selected.end())
        return;
    selected.push_back(id);
    NotifySelectedChanged();
}

void SearchModel::DeselectSave(int id)
{
    // std::remove shifts the remaining ids forward without shrinking the vector: taking 7 from 4,
    // 7, 9 leaves 4, 9 in front and kept at the third place. An absent id leaves kept at the end.
    const auto kept = std::remove(selected.begin(), selected.end(), id);
    if (kept == selected.end())
        return;
    selected.erase(kept, selected.end());
    NotifySelectedChanged();
}

void SearchModel::SetSort(std::string sort)
{
    if (!saveThreadRunning)
        currentSort = std::move(sort);
    NotifySortChanged();
}

void SearchModel::SetShowOwn(bool show)
{
    if (!saveThreadRunning)
        showOwn = show;
    NotifyShowOwnChanged();
}

void SearchModel::SetShowFavourite(bool show)
{
    if (!saveThreadRunning)
        showFavourite = show;
    NotifyShowFavouriteChanged();
}

void SearchModel::SetLoadedSave(SaveInfo *save)
{
    // Copied before the old copy goes, so that the held copy may be passed in.
    SaveInfo *copy = save ? new SaveInfo(*save) : nullptr;
    delete loadedSave;
    loadedSave = copy;
}

void SearchModel::NotifySaveListChanged()
{
    // Views must not add an observer from within a notification: growing the vector would
    // invalidate this loop's iterators. The same holds for the other notifiers below.
    for (SearchView *view : observers)
        view->NotifySaveListChanged(this);
}

void SearchModel::NotifyTagListChanged()
{
    for (SearchView *view : observers)
        view->NotifyTagListChanged(this);
}

void SearchModel::NotifyPageChanged()
{
    for (SearchView *view : observers)
        view->NotifyPageChanged(this);
}

void SearchModel::NotifySortChanged()
{
    for (SearchView *view : observers)
        view->NotifySortChanged(this);
}

void SearchModel::NotifyShowOwnChanged()
{
    for (SearchView *view : observers)
        view->NotifyShowOwnChanged(this);
}

void SearchModel::NotifyShowFavouriteChanged()
{
    for (SearchView *view : observers)
        view->NotifyShowFavouriteChanged(this);
}

void SearchModel::NotifySelectedChanged()
{
    for (SearchView *view : observers)
        view->NotifySelectedChanged(this);
}
