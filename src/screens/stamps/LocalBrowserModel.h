// The stamps browser's state: the current page of stamp records (20 a page, newest
// first), the names of the selected stamps (kept across pages), the stamp the user
// opened and whether it moves to the front of the stamp list.
#pragma once

#include <string>
#include <vector>

class LocalBrowserView;
class SaveFile;

class LocalBrowserModel
{
public:
    static constexpr int PageSize = 20;

    LocalBrowserModel() = default;
    // Deletes the opened stamp; the page's records belong to the view's tiles.
    virtual ~LocalBrowserModel();
    LocalBrowserModel(const LocalBrowserModel &) = delete;
    LocalBrowserModel &operator=(const LocalBrowserModel &) = delete;

    // Drops the page (the views drop their tiles), then reads the page's stamps from the
    // stamp list and tells the views. The selection stays.
    void LoadPage(int page);
    // Pages of 20 for the stamp list, at least 1.
    int GetPageCount();
    int GetPageNum() const { return currentPage; }
    // The current page's records, owned by the tiles that show them.
    std::vector<SaveFile *> GetSavesList() const { return savesList; }

    // The stamp the user opened, still owned here; null until one is.
    SaveFile *GetSave() const { return stamp; }
    // Keeps a copy of the record in place of the one opened before.
    void SetSave(SaveFile *file);

    bool GetMoveToFront() const { return moveToFront; }
    void SetMoveToFront(bool move) { moveToFront = move; }

    std::vector<std::string> GetSelected() const { return selected; }
    // Appends a name not selected yet and tells the views; a selected one changes nothing.
    void SelectSave(const std::string &name);
    // Removes the name and tells the views when it was selected.
    void DeselectSave(const std::string &name);
    // Empties the selection and tells the views.
    void ClearSelected();

    // Rebuilds the stamp list from the stamp files.
    void RescanStamps();

    // Tells the view of the page and the selection at once, and of every change after.
    void AddObserver(LocalBrowserView *observer);

private:
    void NotifySavesListChanged();
    void NotifyPageChanged();
    void NotifySelectedChanged();

    std::vector<std::string> selected;
    SaveFile *stamp = nullptr; // owned
    std::vector<std::string> stampIDs; // the current page's names
    std::vector<SaveFile *> savesList;
    std::vector<LocalBrowserView *> observers;
    int currentPage = 1;
    bool moveToFront = true;
};
