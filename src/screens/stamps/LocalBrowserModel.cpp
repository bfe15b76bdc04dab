/*
 * Reads stamps from the Client one page at a time and notifies its observers of changes, which
 * then fetch the state through the getters. The page's records pass to the tiles and are not
 * deleted here, while the opened stamp is the model's own copy. The selection holds names, not
 * records, so it outlives a page load.
 */
#include "screens/stamps/LocalBrowserModel.h"

#include <algorithm>

#include "client/Client.h"
#include "client/SaveFile.h"
#include "screens/stamps/LocalBrowserView.h"

LocalBrowserModel::~LocalBrowserModel()
{
    delete stamp;
}

void LocalBrowserModel::LoadPage(int page)
{
    savesList.clear();
    currentPage = page;
    // The views drop their tiles, and the old records with them, before the new page.
    NotifyPageChanged();
    NotifySavesListChanged();
    NotifyPageChanged();

    // Page 3 starts at stamp 40. A name that yields no stamp is skipped, so a page can hold fewer
    // than 20 records.
    stampIDs = Client::Instance().GetStamps((page - 1) * PageSize, PageSize);
    for (const std::string &name : stampIDs)
        if (SaveFile *file = Client::Instance().GetStamp(name))
            savesList.push_back(file);
    NotifySavesListChanged();
    NotifyPageChanged();
}

int LocalBrowserModel::GetPageCount()
{
    const int count = Client::Instance().GetStampCount();
    // Rounds up: 41 stamps give 60 / 20 = 3 pages, 40 give 59 / 20 = 2.
    return std::max(1, (count + PageSize - 1) / PageSize);
}

void LocalBrowserModel::SetSave(SaveFile *file)
{
    // The held stamp is deleted before the copy is made, so the argument must not be that same
    // object. Null just clears it.
    delete stamp;
    stamp = file ? new SaveFile(*file) : nullptr;
}

void LocalBrowserModel::SelectSave(const std::string &name)
{
    if (std::find(selected.begin(), selected.end(), name) != selected.end())
        return;
    selected.push_back(name);
    NotifySelectedChanged();
}

void LocalBrowserModel::DeselectSave(const std::string &name)
{
    const auto removed = std::remove(selected.begin(), selected.end(), name);
    if (removed == selected.end())
        return;
    selected.erase(removed, selected.end());
    NotifySelectedChanged();
}

void LocalBrowserModel::ClearSelected()
{
    selected.clear();
    NotifySelectedChanged();
}

void LocalBrowserModel::RescanStamps()
{
    // The page on show is left as it was; the caller loads it again.
    Client::Instance().RescanStamps();
}

void LocalBrowserModel::AddObserver(LocalBrowserView *observer)
{
    observers.push_back(observer);
    observer->NotifySavesListChanged(this);
    observer->NotifyPageChanged(this);
}

void LocalBrowserModel::NotifySavesListChanged()
{
    for (LocalBrowserView *observer : observers)
        observer->NotifySavesListChanged(this);
}

void LocalBrowserModel::NotifyPageChanged()
{
    for (LocalBrowserView *observer : observers)
        observer->NotifyPageChanged(this);
}

void LocalBrowserModel::NotifySelectedChanged()
{
    for (LocalBrowserView *observer : observers)
        observer->NotifySelectedChanged(this);
}
