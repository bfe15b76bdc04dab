/*
 * Builds the stamp browser's window and keeps it in step with the model. Buttons, wheel and keys
 * go straight to the controller, while the Notify methods read the model and redraw from it, so
 * the view stores no page number or selection of its own. The page box is the exception:
 * PageTextChanged only corrects the text and sets a deadline, and OnTick hands the number to the
 * controller once the deadline has passed. The page controls and "Delete" take turns being
 * visible, and NotifySelectedChanged does the switching.
 */
#include "screens/stamps/LocalBrowserView.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "FrontEnd.h"
#include "client/SaveFile.h"
#include "graphics/Canvas.h"
#include "screens/stamps/LocalBrowserController.h"
#include "screens/stamps/LocalBrowserModel.h"
#include "ui/Button.h"
#include "ui/Engine.h"
#include "ui/KeyCodes.h"
#include "ui/Label.h"
#include "ui/SaveButton.h"
#include "ui/Textbox.h"
#include "screens/PageControls.h"

namespace
{
// Every control sits on the bottom line.
constexpr int ControlsY = 922;
constexpr int ControlsHeight = 16;
} // namespace

// The action classes are local to the constructor, which gives them the same access as a member
// function, so they can reach the private controller through the view.
LocalBrowserView::LocalBrowserView(LocalBrowserController *controller)
    : ui::Window(ui::Point(0, 0), ui::Point(ui::Engine::Instance().Width, ui::Engine::Instance().Height)),
      controller(controller)
{
    class NextPageAction : public ui::ButtonAction
    {
    public:
        explicit NextPageAction(LocalBrowserView *view) : view(view) {}
        void ActionCallback(ui::Button *) override { view->controller->NextPage(); }

    private:
        LocalBrowserView *view;
    };
    class PrevPageAction : public ui::ButtonAction
    {
    public:
        explicit PrevPageAction(LocalBrowserView *view) : view(view) {}
        void ActionCallback(ui::Button *) override { view->controller->PrevPage(); }

    private:
        LocalBrowserView *view;
    };
    class UndeleteAction : public ui::ButtonAction
    {
    public:
        explicit UndeleteAction(LocalBrowserView *view) : view(view) {}
        void ActionCallback(ui::Button *) override { view->controller->RescanStamps(); }

    private:
        LocalBrowserView *view;
    };
    class RemoveSelectedAction : public ui::ButtonAction
    {
    public:
        explicit RemoveSelectedAction(LocalBrowserView *view) : view(view) {}
        void ActionCallback(ui::Button *) override { view->controller->RemoveSelected(); }

    private:
        LocalBrowserView *view;
    };
    class PageNumAction : public ui::TextboxAction
    {
    public:
        explicit PageNumAction(LocalBrowserView *view) : view(view) {}
        void TextChangedCallback(ui::Textbox *) override { view->PageTextChanged(); }

    private:
        LocalBrowserView *view;
    };

    previousButton = new ui::Button(ui::Point(2, ControlsY), ui::Point(50, ControlsHeight), "\x96 Prev");
    previousButton->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    previousButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    previousButton->SetAction(new PrevPageAction(this));
    AddComponent(previousButton);

    pageLabel = new ui::Label(ui::Point(0, ControlsY), ui::Point(30, ControlsHeight), "Page");
    pageLabel->Appearance.HorizontalAlign = ui::Appearance::AlignRight;
    pageLabel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    AddComponent(pageLabel);

    pageTextbox = new ui::Textbox(ui::Point(283, ControlsY), ui::Point(41, ControlsHeight), "", "");
    // Digits keeps signs and letters out, so what is typed normally parses in ReadPageText.
    pageTextbox->SetInputType(ui::Textbox::Digits);
    pageTextbox->SetAction(new PageNumAction(this));
    AddComponent(pageTextbox);

    pageCountLabel = new ui::Label(ui::Point(814, ControlsY), ui::Point(50, ControlsHeight), "");
    pageCountLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    pageCountLabel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    AddComponent(pageCountLabel);

    // Starts hidden; NotifySelectedChanged shows it with the first selected stamp.
    removeSelected = new ui::Button(ui::Point(758, ControlsY), ui::Point(100, ControlsHeight), "Delete");
    removeSelected->Visible = false;
    removeSelected->SetAction(new RemoveSelectedAction(this));
    AddComponent(removeSelected);

    undeleteButton = new ui::Button(ui::Point(1495, ControlsY), ui::Point(60, ControlsHeight), "Rescan");
    undeleteButton->SetAction(new UndeleteAction(this));
    AddComponent(undeleteButton);

    nextButton = new ui::Button(ui::Point(1565, ControlsY), ui::Point(50, ControlsHeight), "Next \x95");
    nextButton->Appearance.HorizontalAlign = ui::Appearance::AlignRight;
    nextButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    nextButton->SetAction(new NextPageAction(this));
    AddComponent(nextButton);
}

int LocalBrowserView::ReadPageText() const
{
    std::istringstream text(pageTextbox->GetText());
    int page = 0;
    // Empty text fails to parse, and so does a number too large for an int, so both give 0 rather
    // than a clamped value.
    if (!(text >> page))
        return 0;
    return page;
}

// Runs on a change of the box's text. With 7 pages, typing 12 turns the text into "7". A value of
// 0 passes both tests, so an emptied box stays empty and the user can type a new number into it.
void LocalBrowserView::PageTextChanged()
{
    const int page = ReadPageText();
    if (page < 0)
        pageTextbox->SetText("1");
    else if (page > pageCount)
        pageTextbox->SetText(std::to_string(pageCount));
    changed = true;
    // Another change before the deadline moves it on: a change at tick 1000 is due after 1600, but
    // one more at 1300 makes that 1900. This avoids loading a page for each digit of a longer
    // number.
    lastChanged = GetTicks() + PageTypingDelay;
}

void LocalBrowserView::OnTick(float)
{
    controller->Update();
    // The comparison is strict, so a deadline of 1600 is met by the first tick that sees 1601 or
    // more.
    if (changed && lastChanged < GetTicks())
    {
        // Cleared before the page is set, so one edit leads to one SetPage call and later ticks
        // stay idle.
        changed = false;
        // The text is read again here, so corrections made by PageTextChanged count. An empty box
        // arrives at the controller as page 0.
        controller->SetPage(std::max(ReadPageText(), 0));
    }
}

void LocalBrowserView::OnMouseWheel(int, int, int d)
{
    // Only the sign of d matters: a big wheel step still turns one page, and 0 does nothing.
    if (d < 0)
        controller->NextPage();
    else if (d > 0)
        controller->PrevPage();
}

void LocalBrowserView::OnKeyPress(int key, std::uint16_t, bool, bool, bool)
{
    if (key == KeyEscape)
        controller->Exit();
    else if (key == KeyRightCtrl || key == KeyLeftCtrl)
        controller->SetMoveToFront(false);
}

void LocalBrowserView::OnKeyRelease(int key, std::uint16_t, bool, bool, bool)
{
    // Undoes what the press of either ctrl key set. The two keys are not counted, so releasing one
    // restores moving to the front even while the other is held.
    if (key == KeyRightCtrl || key == KeyLeftCtrl)
        controller->SetMoveToFront(true);
}

void LocalBrowserView::NotifySavesListChanged(LocalBrowserModel *sender)
{
    // Passes a tile's events to the controller. A tile without a save file is ignored in both
    // handlers, as there would be nothing to open and no filename to select by.
    class SaveOpenAction : public ui::SaveButtonAction
    {
    public:
        explicit SaveOpenAction(LocalBrowserView *view) : view(view) {}
        void OnOpen(ui::SaveButton *sender) override
        {
            if (sender->GetSaveFile())
                view->controller->OpenSave(sender->GetSaveFile());
        }
        void OnSelectionChanged(ui::SaveButton *sender) override
        {
            if (sender->GetSaveFile())
                view->controller->Selected(sender->GetSaveFile()->GetFilename(), sender->GetSelected());
        }

    private:
        LocalBrowserView *view;
    };

    // Each tile leaves the window before it is deleted; otherwise the window would keep a pointer
    // to freed memory.
    for (ui::SaveButton *button : stampButtons)
    {
        RemoveComponent(button);
        delete button;
    }
    stampButtons.clear();

    const std::vector<SaveFile *> saves = sender->GetSavesList();
    // The screen is cut into equal cells and each tile is 4 pixels smaller than its cell, which
    // leaves the gaps. A width of 500 would give cells of 100 and tiles of 96.
    const int tileWidth = Size.X / Columns - 4;
    // 68 pixels of the height are kept from the grid: 52 above the first row and the rest towards
    // the bottom line. A height of 468 would leave 400, so rows of 100 and tiles of 96.
    const int tileHeight = (Size.Y - 68) / Rows - 4;
    // Records beyond the 20 cells get no tile, and a short page leaves the last cells empty.
    const int count = std::min(int(saves.size()), Columns * Rows);
    for (int i = 0; i < count; i++)
    {
        // Cells fill row by row: record 7 goes to column 2, row 1, both counted from 0.
        const int column = i % Columns;
        const int row = i / Columns;
        const ui::Point position((Size.X / Columns) * column + 2, ((Size.Y - 68) / Rows) * row + 52);
        auto *button = new ui::SaveButton(position, ui::Point(tileWidth, tileHeight), saves[i]);
        button->SetSelectable(true);
        button->SetAction(new SaveOpenAction(this));
        stampButtons.push_back(button);
        AddComponent(button);
    }
}

void LocalBrowserView::ShowPageControls(bool show)
{
    PageControls{pageLabel, pageTextbox, pageCountLabel}.SetVisible(show);
}

// Refreshes the stored page count, which PageTextChanged uses as its upper limit. Without saves
// the page controls are hidden, as there is no page to choose.
void LocalBrowserView::NotifyPageChanged(LocalBrowserModel *sender)
{
    pageCount = sender->GetPageCount();
    if (!sender->GetSavesList().empty())
        PageControls{pageLabel, pageTextbox, pageCountLabel}.ShowPage(sender->GetPageNum(), pageCount);
    else
        ShowPageControls(false);
    // The buttons disappear at the ends: no "Prev" on page 1 and no "Next" on the last page. With
    // a single page both are hidden.
    previousButton->Visible = sender->GetPageNum() != 1;
    nextButton->Visible = sender->GetPageNum() != pageCount;
}

// Matches tiles to the selection by filename, so the marks can be put back on tiles that were
// rebuilt since the stamps were selected. A tile without a file is unmarked.
void LocalBrowserView::NotifySelectedChanged(LocalBrowserModel *sender)
{
    const std::vector<std::string> selected = sender->GetSelected();
    for (ui::SaveButton *button : stampButtons)
    {
        SaveFile *file = button->GetSaveFile();
        button->SetSelected(file &&
                            std::find(selected.begin(), selected.end(), file->GetFilename()) != selected.end());
    }
    if (!selected.empty())
    {
        removeSelected->Visible = true;
        ShowPageControls(false);
    }
    else if (removeSelected->Visible)
    {
        // Page controls come back only when "Delete" was showing, that is when a selection has
        // just ended. Otherwise their visibility is left as NotifyPageChanged set it.
        removeSelected->Visible = false;
        ShowPageControls(true);
    }
}
