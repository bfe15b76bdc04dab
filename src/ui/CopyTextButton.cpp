/*
 * Copies its caption on the press, while the inherited button handling still arms the button for
 * the release. Pointer movement recolours the companion label, and a press changes that label's
 * text. The companion is used without a null check, so it must be given and must stay alive as
 * long as the button can receive events.
 */
#include "ui/CopyTextButton.h"

#include <utility>

#include "Clipboard.h"
#include "ui/Label.h"
#include "ui/ToolkitColours.h"

namespace ui
{
namespace
{
constexpr Colour CopiedColour(180, 230, 180, 255);
} // namespace

CopyTextButton::CopyTextButton(Point position, Point size, std::string text, Label *companion)
    : Button(position, size, std::move(text), ""), companionLabel(companion)
{
    Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
    Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    Appearance.TextNormal = Colour(150, 150, 150, 255);
    Appearance.TextActive = Colour(230, 255, 230, 255);
    Appearance.BorderActive = Colour(230, 255, 230, 255);
    Appearance.BackgroundActive = ColourBlack;
}

CopyTextButton::~CopyTextButton() = default;

// The button's own handling may end in an action that deletes it: the companion is
// taken first.
void CopyTextButton::OnMouseEnter(int x, int y)
{
    Label *companion = companionLabel;
    Button::OnMouseEnter(x, y);
    companion->TextColour = Colour(230, 230, 230, 255);
}

void CopyTextButton::OnMouseLeave(int x, int y)
{
    Button::OnMouseLeave(x, y);
    companionLabel->TextColour = Colour(150, 150, 150, 255);
}

void CopyTextButton::OnMouseClick(int x, int y, int button)
{
    Button::OnMouseClick(x, y, button);
    PushClipboard(Caption);
    companionLabel->SetText("Copied!");
    // Normal and hover colours change together, so moving the pointer on or off does not bring the
    // old look back. The active colours stay as the constructor set them.
    Appearance.TextNormal = CopiedColour;
    Appearance.TextHover = CopiedColour;
    Appearance.BorderNormal = CopiedColour;
    Appearance.BorderHover = CopiedColour;
}
} // namespace ui
