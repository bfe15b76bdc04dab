// How the search window shows the model: the tile grid or the message in its place, the
// tag cloud with the message of the day, the page controls, the selection with its bulk
// buttons, and the sort and filter buttons.
#include <algorithm>
#include <string>

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "graphics/Canvas.h"
#include "screens/search/SearchController.h"
#include "screens/search/SearchModel.h"
#include "screens/search/SearchView.h"
#include "ui/Button.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/RichLabel.h"
#include "ui/SaveButton.h"
#include "ui/Spinner.h"
#include "ui/Textbox.h"
#include "screens/PageControls.h"

namespace
{
constexpr int Columns = 5;
constexpr int TagColumns = 6;
constexpr int TagRows = 4;
constexpr int IconSortVotes = 12;
constexpr int IconSortDate = 13;
const char *const Orange = "\bo";

bool Moderates(const User &user)
{
    return user.UserElevation == User::ElevationAdmin || user.UserElevation == User::ElevationModerator;
}

// The grey of a tag's caption: 127 for a count of 0 up to 255 for the first (most used)
// tag's count; 192 throughout when the first count is 0. A count above the first one's,
// or below 0, stays within the colour byte.
int TagLevel(int count, int firstCount)
{
    if (firstCount == 0)
        return 192;
    // The widening to long long comes before the multiplication, since a count above 16,777,215
    // times 128 no longer fits a 32-bit int. With a first count of 100, a count of 50 gives 64 +
    // 127 = 191.
    const long long level = static_cast<long long>(count) * 128 / firstCount + 127;
    return int(std::clamp<long long>(level, 0, 255));
}
} // namespace

// The buttons are set first, so that a call passes through them whatever the list holds. A list
// without saves then ends at the early return with a message, and a list with saves replaces the
// tiles.
void SearchView::NotifySaveListChanged(SearchModel *sender)
{
    // Opening and selecting go to the controller, while the other two actions put a query in the
    // search field: save 42 becomes "history:42".
    class SaveOpenAction : public ui::SaveButtonAction
    {
    public:
        explicit SaveOpenAction(SearchView *view) : v(view) {}
        void OnOpen(ui::SaveButton *sender) override
        {
            v->c->OpenPreview(sender->GetSave()->GetID(), sender->GetSave()->GetVersion());
        }
        void OnSecondaryAction(ui::SaveButton *sender) override
        {
            v->Search("history:" + std::to_string(sender->GetSave()->GetID()));
        }
        void OnTertiaryAction(ui::SaveButton *sender) override
        {
            v->Search("user:" + sender->GetSave()->GetUserName());
        }
        void OnSelectionChanged(ui::SaveButton *sender) override
        {
            v->c->SetSaveSelected(sender->GetSave()->GetID(), sender->GetSelected());
        }

    private:
        SearchView *v;
    };

    const std::vector<SaveInfo *> saves = sender->GetSaveList();
    const User user = Client::Instance().GetAuthUser();
    const bool loggedIn = user.UserID != 0;

    favouriteSelected->SetText(sender->GetShowFavourite() ? "Unfavourite" : "Favourite");
    Client::Instance().ClearThumbnailRequests();
    // The old tiles leave the window now but are deleted only when the next list with
    // saves arrives: the tile whose action started this search is still in its event.
    for (ui::SaveButton *tile : saveButtons)
        Detach(tile);

    const bool loaded = sender->GetSaveListLoaded();
    nextButton->Enabled = loaded;
    previousButton->Enabled = loaded;
    if (!loaded)
        favButton->Enabled = false;
    else if (loggedIn)
        favButton->Enabled = true;
    // This reads the button's toggle, not the model, so NotifyShowFavouriteChanged has to run
    // before this method for the two to agree.
    if (!loaded || favButton->GetToggleState())
    {
        ownButton->Enabled = false;
        sortButton->Enabled = false;
    }
    else
    {
        if (loggedIn)
            ownButton->Enabled = true;
        sortButton->Enabled = true;
    }
    loadingSpinner->Visible = false;

    if (saves.empty())
    {
        if (!errorLabel)
        {
            errorLabel = new ui::Label(ui::Point(708, 464), ui::Point(200, 12), "");
            AddComponent(errorLabel);
        }
        if (loaded)
            errorLabel->SetText(Orange + (sender->GetLastError().empty() ? "No saves found" : sender->GetLastError()));
        else
        {
            errorLabel->SetText("Loading...");
            loadingSpinner->Visible = true;
        }
        // Returning here leaves the detached tiles and their saves alive in saveButtons, so
        // NotifySelectedChanged can still walk them. The next call detaches them again, which
        // Detach allows for.
        return;
    }

    if (errorLabel)
    {
        RemoveComponent(errorLabel);
        delete errorLabel;
        errorLabel = nullptr;
    }
    for (ui::SaveButton *tile : saveButtons)
        delete tile;
    saveButtons.clear();

    const bool showTags = sender->GetShowTags();
    const int rows = showTags ? 3 : 4;
    // With the tag cloud the offset is 894 / 4 + 26 = 249, so three rows start at y 250, 673 / 3 =
    // 224 apart, and end at 250 + 448 + 222 = 920. Without it four rows start at 29, 223 apart,
    // and end at 919.
    const int offset = (Height - 46) / 4 + 26;
    const int top = showTags ? offset + 1 : 29;
    const int rowStep = showTags ? (Height - offset - 18) / 3 : (Height - 46) / 4;
    const int columnStep = Width / Columns;
    const ui::Point tileSize(columnStep - 2, rowStep - 2);
    const std::size_t capacity = std::size_t(rows * Columns);

    for (std::size_t index = 0; index < saves.size(); index++)
    {
        SaveInfo *save = saves[index];
        // No tile takes the records beyond the grid (the last 5 of 20 under the tag
        // cloud), so they are released here.
        if (index >= capacity)
        {
            delete save;
            continue;
        }
        const int row = int(index) / Columns;
        const int column = int(index) % Columns;
        ui::SaveButton *tile =
            new ui::SaveButton(ui::Point(2 + columnStep * column, top + rowStep * row), tileSize, save);
        tile->BuildContextMenu(0);
        tile->SetAction(new SaveOpenAction(this));
        if (loggedIn)
            tile->SetSelectable(true);
        if (save->GetUserName() == user.Username || Moderates(user))
            tile->SetShowVotes(true);
        saveButtons.push_back(tile);
        AddComponent(tile);
    }
}

// Takes the labels and the old buttons out before deciding anything, so the early return needs no
// cleanup and the labels cannot enter the window's list a second time.
void SearchView::NotifyTagListChanged(SearchModel *sender)
{
    class TagAction : public ui::ButtonAction
    {
    public:
        // The tag is copied into the action because the list it comes from is a local of the
        // notification, gone by the time of a click.
        TagAction(SearchView *view, std::string tag) : v(view), tag(std::move(tag)) {}
        void ActionCallback(ui::Button *) override { v->Search(tag); }

    private:
        SearchView *v;
        std::string tag;
    };

    const std::vector<std::pair<std::string, int>> tags = sender->GetTagList();
    Detach(motdLabel);
    Detach(tagsLabel);
    // A tag button may be the one whose action started this search: it is deleted once
    // the event is over.
    for (ui::Button *button : tagButtons)
    {
        RemoveComponent(button);
        ui::Engine::Instance().DeleteComponentAfterEvent(button);
    }
    tagButtons.clear();

    if (!sender->GetShowTags())
        return;
    tagsLabel->Position.Y = 44;
    motdLabel->Position.Y = 30;
    AddComponent(tagsLabel);
    AddComponent(motdLabel);

    // Works out to 267 by 44: 1617 / 6 - 2 across and (673 / 3 - 39) / 4 - 2 down. The fourth row
    // starts at 61 + 3 * 46 = 199 and ends at 243, above the tiles that start at 250.
    const ui::Point buttonSize(Width / TagColumns - 2, ((Height - (Height - 46) / 4 - 44) / 3 - 39) / 4 - 2);
    const std::size_t shown = std::min(tags.size(), std::size_t(TagColumns * TagRows));
    for (std::size_t index = 0; index < shown; index++)
    {
        const int row = int(index) / TagColumns;
        const int column = int(index) % TagColumns;
        // The first tag sets the scale, so the shades rely on the list arriving with its most used
        // tag in front.
        const int level = TagLevel(tags[index].second, tags[0].second);
        ui::Button *button =
            new ui::Button(ui::Point(2 + (buttonSize.X + 2) * column, 61 + (buttonSize.Y + 2) * row), buttonSize,
                           tags[index].first, "");
        button->SetAction(new TagAction(this, tags[index].first));
        const ui::Colour black(0, 0, 0, 255);
        button->Appearance.BorderHover = black;
        button->Appearance.BorderNormal = black;
        button->Appearance.BorderActive = black;
        button->Appearance.BackgroundHover = black;
        button->Appearance.TextNormal = ui::Colour(level, level, level, 255);
        button->Appearance.TextHover = ui::Colour(level * 5 / 6, level * 5 / 6, level, 255);
        AddComponent(button);
        tagButtons.push_back(button);
    }
}

void SearchView::ShowPageControls(bool visible)
{
    PageControls{pageLabel, pageTextbox, pageCountLabel}.SetVisible(visible);
}

void SearchView::NotifyPageChanged(SearchModel *sender)
{
    pageCount = sender->GetPageCount();
    if (!sender->GetSaveList().empty())
        PageControls{pageLabel, pageTextbox, pageCountLabel}.ShowPage(sender->GetPageNum(), pageCount);
    else
        ShowPageControls(false);
    previousButton->Visible = sender->GetPageNum() != 1;
    nextButton->Visible = sender->GetPageNum() < pageCount;
}

// Matches tiles to the model's selection by save ID. The count covers the whole selection but
// published covers only saves that have a tile here, so a selected save without a tile weighs as
// unpublished.
void SearchView::NotifySelectedChanged(SearchModel *sender)
{
    const std::vector<int> selected = sender->GetSelected();
    const int count = int(selected.size());
    int published = 0;
    for (ui::SaveButton *tile : saveButtons)
    {
        tile->SetSelected(false);
        for (int id : selected)
            if (id == tile->GetSave()->GetID())
            {
                tile->SetSelected(true);
                if (tile->GetSave()->GetPublished())
                    published++;
            }
    }

    if (count > 0)
    {
        for (ui::Button *button : {removeSelected, unpublishSelected, favouriteSelected, clearSelection})
            button->Visible = true;
        ShowPageControls(false);
        // The caption follows the majority: mostly published saves are unpublished.
        publish = !(published > count / 2);
        // With 5 selected and 3 published, 3 is more than 5 / 2 = 2, so the button unpublishes.
        // With 4 selected and 2 published it is not, so a tie publishes.
        unpublishSelected->SetText(publish ? "Publish" : "Unpublish");
    }
    else if (removeSelected->Visible)
    {
        // The four buttons are shown and hidden together, so removeSelected stands for them all.
        // Testing it brings the page controls back only when a selection has ended, not on every
        // notification of an empty one.
        for (ui::Button *button : {removeSelected, unpublishSelected, favouriteSelected, clearSelection})
            button->Visible = false;
        ShowPageControls(true);
    }
}

void SearchView::NotifySortChanged(SearchModel *sender)
{
    const bool byDate = sender->GetSort() != "best";
    sortButton->SetToggleState(byDate);
    sortButton->SetText(byDate ? "By date" : "By votes");
    sortButton->SetIcon(byDate ? IconSortDate : IconSortVotes);
}

// NotifyShowFavouriteChanged writes the same two Enabled flags, and this method does not look at
// the favourites filter, so whichever notification comes last decides.
void SearchView::NotifyShowOwnChanged(SearchModel *sender)
{
    ownButton->SetToggleState(sender->GetShowOwn());
    const bool allowed = sender->GetShowOwn() || Moderates(Client::Instance().GetAuthUser());
    removeSelected->Enabled = allowed;
    unpublishSelected->Enabled = allowed;
}

void SearchView::NotifyShowFavouriteChanged(SearchModel *sender)
{
    favButton->SetToggleState(sender->GetShowFavourite());
    // The favourites filter outranks the rest: with it on, even a moderator gets both buttons
    // disabled.
    const bool allowed = !sender->GetShowFavourite() &&
                         (sender->GetShowOwn() || Moderates(Client::Instance().GetAuthUser()));
    removeSelected->Enabled = allowed;
    unpublishSelected->Enabled = allowed;
}
