// The stamps browser's window, the whole screen: a grid of 5 by 4 stamp tiles, and on
// the bottom line "Prev", the page number box ("Page" n "of" N), "Delete" in place of the
// page controls while stamps are selected, "Rescan" and "Next". A typed page number is
// applied 600 ms after the last keystroke; the wheel pages; Escape closes; holding ctrl
// keeps an opened stamp where it is in the stamp list.
#pragma once

#include <vector>

#include "ui/Window.h"

class LocalBrowserController;
class LocalBrowserModel;
namespace ui
{
class Button;
class Label;
class SaveButton;
class Textbox;
} // namespace ui

class LocalBrowserView : public ui::Window
{
public:
    static constexpr int Columns = 5;
    static constexpr int Rows = 4;
    // Milliseconds between the last keystroke in the page box and the page loading.
    static constexpr int PageTypingDelay = 600;

    explicit LocalBrowserView(LocalBrowserController *controller);

    LocalBrowserController *GetController() const { return controller; }

    // Lets the controller close the browser, then applies a typed page number once due.
    void OnTick(float dt) override;
    // Down: the next page; up: the previous one.
    void OnMouseWheel(int x, int y, int d) override;
    // Escape closes; ctrl held keeps an opened stamp's place in the list.
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;
    void OnKeyRelease(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    // Replaces the tiles by one per record of the model's page.
    void NotifySavesListChanged(LocalBrowserModel *sender);
    // The page controls for the model's page and page count.
    void NotifyPageChanged(LocalBrowserModel *sender);
    // Tiles marked as the selection says; "Delete" in place of the page controls while
    // stamps are selected.
    void NotifySelectedChanged(LocalBrowserModel *sender);
    // The page box changed: the number is kept within the pages and applied later.
    void PageTextChanged();

    std::vector<ui::SaveButton *> stampButtons;
    ui::Button *undeleteButton;
    ui::Button *previousButton;
    ui::Button *nextButton;
    ui::Button *removeSelected;
    ui::Label *pageLabel;
    ui::Label *pageCountLabel;
    ui::Textbox *pageTextbox;
    bool changed = false;   // a typed page number waits to be applied
    int lastChanged = 0;    // GetTicks time after which it is applied
    int pageCount = 1;      // the page count last shown

private:
    LocalBrowserController *controller;

    // The box's text as a number; 0 when it does not read as one.
    int ReadPageText() const;
    void ShowPageControls(bool show);
};
