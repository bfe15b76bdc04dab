// The page field of the paged browsers: "Page", the page number box and "of N", placed so
// that they end at the same spot whatever the width of "of N".
#pragma once

namespace ui
{
class Label;
class Textbox;
} // namespace ui

struct PageControls
{
    ui::Label *pageLabel;
    ui::Textbox *pageTextbox;
    ui::Label *pageCountLabel;

    void SetVisible(bool visible) const;
    // Shows the field for page pageNumber of pageCount, placed from the width of "of N".
    void ShowPage(int pageNumber, int pageCount) const;
};
