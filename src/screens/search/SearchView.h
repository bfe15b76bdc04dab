// The online save browser's window, the whole screen: the search field and the sort and
// filter buttons along the top, the grid of save tiles (or a message in their place),
// the tag cloud with the message of the day on the front page, and the page controls or
// the bulk buttons of a selection along the bottom. Every request goes to the search
// controller; the model's notifications bring its state back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/ClientListener.h"
#include "ui/Window.h"

class SearchController;
class SearchModel;
namespace ui
{
class Button;
class Label;
class RichLabel;
class SaveButton;
class Spinner;
class Textbox;
} // namespace ui

class SearchView : public ui::Window, public ClientListener
{
public:
    static constexpr int Width = 1617;
    static constexpr int Height = 940;

    SearchView();
    // Unregisters from the Client; deletes the page controls and every tile, then the
    // window deletes what is left in its list.
    ~SearchView() override;

    // Once a frame: the controller's update, then a typed page number that is due.
    void OnTick(float dt) override;
    // Return or keypad Enter: searches the field's text at once, whatever its length.
    void OnTryOkay() override;
    // Down turns to the next page, up to the previous one.
    void OnMouseWheel(int x, int y, int d) override;
    // Escape leaves; Control held asks the next preview to open its save at once.
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    void OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    void NotifyAuthUserChanged(Client *sender) override;
    void NotifyMessageOfTheDay(Client *sender) override;
    // Puts the text into the search field and searches it at once.
    virtual void Search(std::string text);

    void AttachController(SearchController *controller) { c = controller; }
    // Applies the login state to the filters, the bulk buttons and the tiles.
    void CheckAccess();
    void SearchTextChanged();
    void PageTextChanged();

    // The model's notifications.
    void NotifySaveListChanged(SearchModel *sender);
    void NotifyTagListChanged(SearchModel *sender);
    void NotifyPageChanged(SearchModel *sender);
    void NotifySelectedChanged(SearchModel *sender);
    void NotifySortChanged(SearchModel *sender);
    void NotifyShowOwnChanged(SearchModel *sender);
    void NotifyShowFavouriteChanged(SearchModel *sender);

    SearchController *c = nullptr;
    std::vector<ui::SaveButton *> saveButtons;
    std::vector<ui::Button *> tagButtons;
    ui::Button *favButton;
    ui::Button *nextButton;
    ui::Button *previousButton;
    ui::Label *errorLabel = nullptr; // the message label; null until needed
    ui::Textbox *searchField;
    ui::Textbox *pageTextbox;
    ui::Label *pageLabel;
    ui::Label *pageCountLabel;
    ui::Label *tagsLabel;
    ui::RichLabel *motdLabel;
    ui::Button *sortButton;
    ui::Button *ownButton;
    ui::Spinner *loadingSpinner;
    ui::Button *removeSelected;
    ui::Button *unpublishSelected;
    ui::Button *favouriteSelected;
    ui::Button *clearSelection;
    bool changed = true;          // a typed page number waits to be applied
    unsigned int lastChanged = 0; // GetTicks when it is due
    int pageCount = 0;
    bool publish = false; // the Unpublish button reads "Publish" and publishes

private:
    // Shows or hides the page field with its two labels.
    void ShowPageControls(bool visible);
    // Takes the component out of the window when it is in it.
    void Detach(ui::Component *component);
    bool Contains(const ui::Component *component) const;
};
