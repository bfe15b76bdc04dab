/*
 * Sets and measures the count text first, then shifts the label and the box left by its width and
 * sizes the box to match.
 */
#include "screens/PageControls.h"

#include <string>

#include "graphics/Canvas.h"
#include "ui/Label.h"
#include "ui/Textbox.h"

namespace
{
constexpr int PageLabelRight = 788;
constexpr int PageTextboxRight = 819;
} // namespace

void PageControls::SetVisible(bool visible) const
{
    pageTextbox->Visible = visible;
    pageLabel->Visible = visible;
    pageCountLabel->Visible = visible;
}

void PageControls::ShowPage(int pageNumber, int pageCount) const
{
    pageCountLabel->SetText("of " + std::to_string(pageCount));
    const int width = Canvas::TextWidth(pageCountLabel->GetText());
    pageLabel->Position.X = PageLabelRight - width;
    // The box's right end stays at 815: a width of 30 gives a box 26 wide at 789.
    pageTextbox->Size.X = width - 4;
    pageTextbox->Position.X = PageTextboxRight - width;
    pageLabel->InvalidateLayout();
    pageTextbox->InvalidateLayout();
    SetVisible(true);
    pageTextbox->SetText(std::to_string(pageNumber));
}
