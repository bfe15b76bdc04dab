// The search window itself: its widgets, their actions, the login state, the tick and
// the keys. How it shows the model's state is in SearchViewResults.cpp.
#include "screens/search/SearchView.h"

#include <sstream>

#include "FrontEnd.h"
#include "client/Client.h"
#include "screens/search/SearchController.h"
#include "ui/Button.h"
#include "ui/KeyCodes.h"
#include "ui/Label.h"
#include "ui/RichLabel.h"
#include "ui/SaveButton.h"
#include "ui/Spinner.h"
#include "ui/Textbox.h"

namespace
{
// A typed page number is applied this long after the last keystroke.
constexpr unsigned int PageTypingDelayMs = 600;

constexpr int IconSortVotes = 12;
constexpr int IconMyOwn = 14;
constexpr int IconFavourites = 15;
constexpr int IconSearch = 16;
constexpr int IconClear = 22;

const ui::Colour QuietBorder(170, 170, 170, 255);

// The text read as a decimal integer; 0 when it does not read as one.
int ReadNumber(const std::string &text)
{
    std::istringstream stream(text);
    int number = 0;
    // Leading digits suffice ("12ab" gives 12). The explicit 0 matters for a number too large for
    // int, where the stream fails but stores the largest int.
    if (!(stream >> number))
        return 0;
    return number;
}

bool Moderates(const User &user)
{
    return user.UserElevation == User::ElevationAdmin || user.UserElevation == User::ElevationModerator;
}

} // namespace

// Builds the widgets in their starting state. The controller pointer c may still be null, so
// nothing here calls through it directly; the actions use it only when they are triggered. They
// can reach the view's private members because a local class has the same access as the function
// around it.
SearchView::SearchView() : ui::Window(ui::Point(0, 0), ui::Point(Width, Height))
{
    class PageNumAction : public ui::TextboxAction
    {
    public:
        explicit PageNumAction(SearchView *view) : v(view) {}
        void TextChangedCallback(ui::Textbox *) override { v->PageTextChanged(); }

    private:
        SearchView *v;
    };
    class SearchAction : public ui::TextboxAction
    {
    public:
        explicit SearchAction(SearchView *view) : v(view) {}
        void TextChangedCallback(ui::Textbox *) override { v->SearchTextChanged(); }

    private:
        SearchView *v;
    };

    // The button actions, each holding the view and reaching the controller through it.
    class ViewAction : public ui::ButtonAction
    {
    public:
        explicit ViewAction(SearchView *view) : v(view) {}

    protected:
        SearchView *v;
    };
    class SortAction : public ViewAction
    {
        using ViewAction::ViewAction;
        // Unlike the two filters, sorting does not pass on the button's toggle state; the
        // controller is only told to switch.
        void ActionCallback(ui::Button *) override { v->c->ToggleSort(); }
    };
    class MyOwnAction : public ViewAction
    {
        using ViewAction::ViewAction;
        void ActionCallback(ui::Button *sender) override { v->c->SetOwnSavesFilter(sender->GetToggleState()); }
    };
    class FavAction : public ViewAction
    {
        using ViewAction::ViewAction;
        void ActionCallback(ui::Button *sender) override { v->c->SetFavouritesFilter(sender->GetToggleState()); }
    };
    class ClearSearchAction : public ViewAction
    {
        using ViewAction::ViewAction;
        void ActionCallback(ui::Button *) override
        {
            v->searchField->SetText("");
            // Does not rely on SetText to start a search. The second argument is true here, in
            // Search and in OnTryOkay; only typing passes false.
            v->c->RequestSearch(v->searchField->GetText(), true);
        }
    };
    class NextPageAction : public ViewAction
    {
        using ViewAction::ViewAction;
        void ActionCallback(ui::Button *) override { v->c->NextPage(); }
    };
    class PrevPageAction : public ViewAction
    {
        using ViewAction::ViewAction;
        void ActionCallback(ui::Button *) override { v->c->PrevPage(); }
    };
    class RemoveSelectedAction : public ViewAction
    {
        using ViewAction::ViewAction;
        void ActionCallback(ui::Button *) override { v->c->RemoveSelected(); }
    };
    class UnpublishSelectedAction : public ViewAction
    {
        using ViewAction::ViewAction;
        // publish is read at the click, so this one button serves both directions, and the same
        // value decides the question and the task in the controller.
        void ActionCallback(ui::Button *) override { v->c->UnpublishSelected(v->publish); }
    };
    class FavouriteSelectedAction : public ViewAction
    {
        using ViewAction::ViewAction;
        void ActionCallback(ui::Button *) override { v->c->FavouriteSelected(); }
    };
    class ClearSelectionAction : public ViewAction
    {
        using ViewAction::ViewAction;
        void ActionCallback(ui::Button *) override { v->c->ClearSelection(); }
    };

    Client::Instance().AddListener(this);

    nextButton = new ui::Button(ui::Point(1565, 922), ui::Point(50, 16), "Next \x95", "");
    previousButton = new ui::Button(ui::Point(2, 922), ui::Point(50, 16), "\x96 Prev", "");

    // This label and motdLabel are made here but not added to the window, unlike the other
    // widgets.
    tagsLabel = new ui::Label(ui::Point(270, 922), ui::Point(1077, 16), "\bo" "Popular Tags:");
    // A message that does not parse shows nothing rather than stopping the window.
    try
    {
        motdLabel = new ui::RichLabel(ui::Point(51, 922), ui::Point(1515, 16), Client::Instance().GetMessageOfTheDay());
    }
    catch (const RichTextParseException &)
    {
        // Gives the pointer a valid label in either case, since NotifyMessageOfTheDay uses it
        // without a null test.
        motdLabel = new ui::RichLabel(ui::Point(51, 922), ui::Point(1515, 16), "");
    }

    pageTextbox = new ui::Textbox(ui::Point(283, 922), ui::Point(41, 16), "", "");
    pageTextbox->SetAction(new PageNumAction(this));
    pageTextbox->SetInputType(ui::Textbox::Digits);

    pageLabel = new ui::Label(ui::Point(0, 922), ui::Point(30, 16), "Page");
    pageLabel->Appearance.HorizontalAlign = ui::Appearance::AlignRight;
    pageCountLabel = new ui::Label(ui::Point(814, 922), ui::Point(50, 16), "");
    pageCountLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    AddComponent(pageLabel);
    AddComponent(pageCountLabel);
    AddComponent(pageTextbox);

    searchField = new ui::Textbox(ui::Point(60, 10), ui::Point(1379, 17), "", "[search]");
    searchField->Appearance.Icon = IconSearch;
    searchField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    searchField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    searchField->InvalidateLayout();
    searchField->SetAction(new SearchAction(this));
    FocusComponent(searchField);

    sortButton = new ui::Button(ui::Point(1477, 10), ui::Point(61, 17), "Sort", "");
    sortButton->SetIcon(IconSortVotes);
    sortButton->SetTogglable(true);
    sortButton->SetAction(new SortAction(this));
    sortButton->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
    AddComponent(sortButton);

    ownButton = new ui::Button(ui::Point(1547, 10), ui::Point(61, 17), "My Own", "");
    ownButton->SetIcon(IconMyOwn);
    ownButton->SetTogglable(true);
    ownButton->SetAction(new MyOwnAction(this));
    ownButton->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
    AddComponent(ownButton);

    // The field ends at 60 + 1379 = 1439, so the favourites button starts at 1454. The clear
    // button starts at 1438 and is 17 wide, so it shares the field's last pixel column and the
    // favourites button's first, and neighbouring borders coincide.
    const int searchRight = searchField->Position.X + searchField->Size.X;
    favButton = new ui::Button(ui::Point(searchRight + 15, searchField->Position.Y), ui::Point(17, 17), "", "");
    favButton->SetIcon(IconFavourites);
    favButton->SetTogglable(true);
    favButton->Appearance.MarginLeft += 2;
    favButton->SetAction(new FavAction(this));
    favButton->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
    favButton->Appearance.BorderNormal = QuietBorder;
    AddComponent(favButton);

    ui::Button *clearSearchButton = new ui::Button(ui::Point(searchRight - 1, 10), ui::Point(17, 17), "", "");
    clearSearchButton->SetIcon(IconClear);
    clearSearchButton->SetAction(new ClearSearchAction(this));
    clearSearchButton->Appearance.MarginLeft += 2;
    clearSearchButton->Appearance.MarginTop += 2;
    clearSearchButton->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
    clearSearchButton->Appearance.BorderNormal = QuietBorder;
    AddComponent(clearSearchButton);

    nextButton->SetAction(new NextPageAction(this));
    nextButton->Appearance.HorizontalAlign = ui::Appearance::AlignRight;
    nextButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    nextButton->Visible = false;
    previousButton->SetAction(new PrevPageAction(this));
    previousButton->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    previousButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    previousButton->Visible = false;
    AddComponent(nextButton);
    AddComponent(previousButton);
    AddComponent(searchField);

    loadingSpinner = new ui::Spinner(ui::Point(796, 482), ui::Point(24, 24));
    AddComponent(loadingSpinner);

    ui::Label *searchPrompt = new ui::Label(ui::Point(10, 10), ui::Point(50, 16), "Search:");
    searchPrompt->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    searchPrompt->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    AddComponent(searchPrompt);

    // The four bulk buttons, 100 wide and 105 apart, share the bottom row with the page controls.
    // They start hidden: when shown, the favourite button (811 to 911) lies across the page count
    // label (814 to 864).
    auto selectionButton = [this](int x, const char *caption, ui::ButtonAction *action) {
        ui::Button *button = new ui::Button(ui::Point(x, 922), ui::Point(100, 16), caption, "");
        button->SetAction(action);
        button->Visible = false;
        AddComponent(button);
        return button;
    };
    removeSelected = selectionButton(601, "Delete", new RemoveSelectedAction(this));
    unpublishSelected =
        selectionButton(706, "Unpublish", new UnpublishSelectedAction(this));
    favouriteSelected = selectionButton(811, "Favourite", new FavouriteSelectedAction(this));
    clearSelection =
        selectionButton(916, "Clear selection", new ClearSelectionAction(this));

    // Must stay after the widgets are made: it sets the state of the buttons above without testing
    // them for null.
    CheckAccess();
}

SearchView::~SearchView()
{
    // Comes first, so that the Client cannot notify a view whose widgets are already being
    // deleted.
    Client::Instance().RemoveListener(this);
    for (ui::Component *pageControl :
         std::initializer_list<ui::Component *>{nextButton, previousButton, pageTextbox, pageLabel, pageCountLabel})
    {
        // Each control leaves the window's list before it is deleted, so that no pointer to a dead
        // widget stays there for the base class destructor to meet.
        RemoveComponent(pageControl);
        delete pageControl;
    }
    for (ui::SaveButton *tile : saveButtons)
    {
        RemoveComponent(tile);
        delete tile;
    }
    // The labels that only the front page shows may be out of the window's list.
    for (ui::Component *label : std::initializer_list<ui::Component *>{tagsLabel, motdLabel, errorLabel})
        if (label && !Contains(label))
            delete label;
}

bool SearchView::Contains(const ui::Component *component) const
{
    for (const ui::Component *held : Components)
        if (held == component)
            return true;
    return false;
}

// Takes a component off the window but keeps it alive, so that it can be added again; whoever
// holds the pointer must still see to its deletion, as the destructor does for the labels.
// Detaching one that is not in the window does nothing.
void SearchView::Detach(ui::Component *component)
{
    if (!Contains(component))
        return;
    RemoveComponent(component);
    component->SetParentWindow(nullptr);
}

void SearchView::Search(std::string text)
{
    searchField->SetText(text);
    // Takes a text of any length, unlike typing, which SearchTextChanged holds back below four.
    // The controller must be set by now.
    c->RequestSearch(text, true);
}

// Brings the selection, filters and buttons in line with the signed-in user. It runs once from the
// constructor and again whenever the Client reports a change of user.
void SearchView::CheckAccess()
{
    if (c)
    {
        // Ids selected under one user must not carry over to the bulk actions of the next.
        c->ClearSelection();
        // Re-applies an active filter for the new user; a logged-out user loses it.
        if (ownButton->GetToggleState())
            ownButton->PerformAction();
        if (favButton->GetToggleState())
            favButton->PerformAction();
    }

    const User user = Client::Instance().GetAuthUser();
    // UserID 0 means nobody is signed in. Searching, sorting and paging stay usable; what needs an
    // account is switched off, and tiles lose both their mark and the chance to be selected.
    if (user.UserID == 0)
    {
        for (ui::Component *button : std::initializer_list<ui::Component *>{
                 ownButton, favButton, favouriteSelected, unpublishSelected, removeSelected})
            button->Enabled = false;
        for (ui::SaveButton *tile : saveButtons)
        {
            tile->SetSelectable(false);
            tile->SetSelected(false);
        }
        return;
    }
    ownButton->Enabled = true;
    favButton->Enabled = true;
    favouriteSelected->Enabled = true;
    if (Moderates(user))
    {
        unpublishSelected->Enabled = true;
        removeSelected->Enabled = true;
        for (ui::SaveButton *tile : saveButtons)
            tile->SetSelectable(true);
    }
}

void SearchView::NotifyAuthUserChanged(Client *)
{
    CheckAccess();
}

void SearchView::NotifyMessageOfTheDay(Client *sender)
{
    try
    {
        motdLabel->SetText(sender->GetMessageOfTheDay());
    }
    catch (const RichTextParseException &)
    {
        // The label keeps the text and shows nothing of it.
    }
}

void SearchView::OnTick(float)
{
    c->Update();
    // lastChanged holds the time the page is due, not the time of the last key: text typed at 1000
    // sets 1600, and the first tick past 1600 applies it. Each further keystroke moves the time
    // on, so that typing 12 quickly does not load page 1 first.
    if (changed && lastChanged < unsigned(GetTicks()))
    {
        changed = false;
        const int page = ReadNumber(pageTextbox->GetText());
        c->SetPage(page < 0 ? 0 : page);
    }
    // New results take tiles and tag buttons out of the list, which raises the flag that
    // ends a component loop under way. None is under way in the window's own tick, and
    // left raised it would drop the next frame's clicks.
    StopComponentLoop = false;
}

void SearchView::PageTextChanged()
{
    // Puts the text back into range at once: with 7 pages, 12 becomes 7. An empty field or 0 is
    // left as it is, so that the user can clear the field and type a new number. OnTick reads the
    // corrected text later.
    const int page = ReadNumber(pageTextbox->GetText());
    if (page < 0)
        pageTextbox->SetText("1");
    else if (page > pageCount)
        pageTextbox->SetText(std::to_string(pageCount));
    changed = true;
    lastChanged = unsigned(GetTicks()) + PageTypingDelayMs;
}

void SearchView::SearchTextChanged()
{
    // The limit counts bytes: "abc" waits, "abcd" searches. An empty text searches at once, which
    // lifts the text filter as soon as the field is cleared.
    const std::string text = searchField->GetText();
    // Short texts would match too much; the field waits for more.
    if (text.empty() || text.size() >= 4)
        c->RequestSearch(text, false);
}

void SearchView::OnTryOkay()
{
    // Confirming skips the four-byte minimum of SearchTextChanged, so this is the way to search
    // for a short text.
    c->RequestSearch(searchField->GetText(), true);
}

void SearchView::OnMouseWheel(int, int, int d)
{
    // Only the sign counts: a fast turn reported as -3 still moves one page, and 0 moves none.
    if (d < 0)
        c->NextPage();
    else if (d > 0)
        c->PrevPage();
}

void SearchView::OnKeyPress(int key, std::uint16_t, bool, bool, bool)
{
    if (key == KeyEscape)
        c->Exit();
    else if (key == KeyRightCtrl || key == KeyLeftCtrl)
        c->SetInstantOpen(true);
}

void SearchView::OnKeyRelease(int key, std::uint16_t, bool, bool, bool)
{
    // Either key ends it: with both held, releasing one switches instant opening off even though
    // the other is still down.
    if (key == KeyRightCtrl || key == KeyLeftCtrl)
        c->SetInstantOpen(false);
}
