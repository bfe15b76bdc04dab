/*
 * Decides when a search starts and with which page, query, sort and filters; the model carries it
 * out. The model may refuse a search, so refreshes and typed queries stay pending until
 * StartSearch accepts them, and Update tries them again frame by frame. Paging, sorting and
 * filtering ask once and reuse the last query, not text still waiting for its delay.
 */
#include "screens/search/SearchController.h"

#include <utility>

#include "Platform.h"
#include "client/Client.h"
#include "client/SaveInfo.h"
#include "graphics/Canvas.h"
#include "screens/ControllerCallback.h"
#include "screens/search/SearchModel.h"
#include "screens/search/SearchView.h"

namespace
{
// A typed query waits this long after the last keystroke.
constexpr int TypingDelayMs = 600;

// A UserID of 0 stands for nobody being logged in.
bool LoggedIn()
{
    return Client::Instance().GetAuthUser().UserID != 0;
}
} // namespace

SearchController::SearchController(ControllerCallback *callback)
    : searchModel(new SearchModel()), searchView(new SearchView()), callback(callback)
{
    // The view is observing and has its controller before the first search starts.
    searchModel->AddObserver(searchView);
    searchView->AttachController(this);
    searchModel->StartSearch(1, "");
}

SearchController::~SearchController()
{
    DeletePreview();
    searchView->CloseIfActive();
    delete searchModel;
    delete searchView;
    delete callback;
}

void SearchController::Update()
{
    // The refresh has priority over a typed query, so at most one of the two is tried in a frame.
    // The flag is cleared only after the model accepts, or the request would be lost.
    if (doRefresh->load(std::memory_order_acquire))
    {
        // A refused refresh is tried again next frame; an accepted one drops a waiting
        // typed query.
        if (searchModel->StartSearch(searchModel->GetPageNum(), searchModel->GetLastQuery()))
        {
            nextQueryDone = true;
            doRefresh->store(false, std::memory_order_relaxed);
        }
    }
    else if (!nextQueryDone && nextQueryTime < double(Platform::TimeMs()))
    {
        if (searchModel->StartSearch(1, nextQuery))
            nextQueryDone = true;
    }
    searchModel->Update();
    UpdatePreview();
}

void SearchController::Exit()
{
    // The controller lives on after the exit, so a flag left set would carry over to the next
    // preview.
    instantOpen = false;
    searchView->CloseIfActive();
    if (callback)
        callback->ControllerExit();
}

void SearchController::SetSearchText(std::string query)
{
    searchView->Search(std::move(query));
}

SaveInfo *SearchController::GetLoadedSave()
{
    return searchModel->GetLoadedSave();
}

void SearchController::ReleaseLoadedSave()
{
    searchModel->SetLoadedSave(nullptr);
}

void SearchController::RequestSearch(std::string query, bool now)
{
    nextQuery = std::move(query);
    if (now)
    {
        // A refused search stays pending; Update retries it once its time has passed.
        nextQueryDone = searchModel->StartSearch(1, nextQuery);
        return;
    }
    // Each keystroke moves the due time: one at 1000 ms makes the query due at 1600, and another
    // at 1500 moves that to 2100.
    nextQueryTime = double(Platform::TimeMs() + TypingDelayMs);
    nextQueryDone = false;
}

void SearchController::NextPage()
{
    if (searchModel->GetPageNum() < searchModel->GetPageCount())
        searchModel->StartSearch(searchModel->GetPageNum() + 1, searchModel->GetLastQuery());
}

void SearchController::PrevPage()
{
    if (searchModel->GetPageNum() > 1)
        searchModel->StartSearch(searchModel->GetPageNum() - 1, searchModel->GetLastQuery());
}

void SearchController::SetPage(int page)
{
    if (page == searchModel->GetPageNum() || page <= 0 || page > searchModel->GetPageCount())
        return;
    searchModel->StartSearch(page, searchModel->GetLastQuery());
}

void SearchController::ToggleSort()
{
    // A sort other than "new" becomes "new". The search restarts at page 1 because the old page
    // number means little in another order.
    searchModel->SetSort(searchModel->GetSort() != "new" ? "new" : "best");
    searchModel->StartSearch(1, searchModel->GetLastQuery());
}

void SearchController::SetOwnSavesFilter(bool on)
{
    // Turning a filter on or off clears the other one first. With nobody logged in, the request is
    // forced to off and the other filter is left untouched, but page 1 is still searched again.
    if (LoggedIn())
        searchModel->SetShowFavourite(false);
    else
        on = false;
    searchModel->SetShowOwn(on);
    searchModel->StartSearch(1, searchModel->GetLastQuery());
}

void SearchController::SetFavouritesFilter(bool on)
{
    if (LoggedIn())
        searchModel->SetShowOwn(false);
    else
        on = false;
    searchModel->SetShowFavourite(on);
    searchModel->StartSearch(1, searchModel->GetLastQuery());
}

void SearchController::SetSaveSelected(int id, bool selected)
{
    if (!LoggedIn())
        return;
    if (selected)
        searchModel->SelectSave(id);
    else
        searchModel->DeselectSave(id);
}

void SearchController::ClearSelection()
{
    // Clearing is followed by an explicit notification, so that the observers learn of the empty
    // selection.
    searchModel->ClearSelected();
    searchModel->NotifySelectedChanged();
}
