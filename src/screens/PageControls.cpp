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

void PlacePageControls(ui::Label *pageLabel, ui::Textbox *pageTextbox, ui::Label *pageCountLabel, int pageCount)
{
    pageCountLabel->SetText("of " + std::to_string(pageCount));
    const int width = Canvas::TextWidth(pageCountLabel->GetText());
    pageLabel->Position.X = PageLabelRight - width;
    pageTextbox->Size.X = width - 4;
    pageTextbox->Position.X = PageTextboxRight - width;
    pageLabel->InvalidateLayout();
    pageTextbox->InvalidateLayout();
}
