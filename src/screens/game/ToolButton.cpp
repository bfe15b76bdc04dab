/*
 * Draws a tool's button and turns a completed press into a slot choice. A press sets Pressed; the
 * release over the button then records the slot and its border colour before running the action,
 * so the action can read the choice. Draw lays the caption out again only after the layout was
 * invalidated, and paints background, border, favourite glyph and caption in that order.
 */
#include "screens/game/ToolButton.h"

#include <utility>

#include "graphics/Canvas.h"
#include "screens/game/Favorite.h"

namespace
{
// The shown part of a caption.
constexpr size_t ShownCaptionLength = 7;
// The glyph drawn in the top-left corner of a favourite tool.
constexpr const char *FavouriteGlyph = "\xE8";

ui::Colour SelectionColour(int state)
{
    switch (state)
    {
    case 0:
        return ui::Colour(255, 0, 0, 255);
    case 1:
        return ui::Colour(0, 0, 255, 255);
    case 2:
        return ui::Colour(0, 255, 0, 255);
    case 3:
        return ui::Colour(0, 255, 255, 255);
    // -1 and other states outside 0 to 3 give black, the same border the constructor sets while no
    // slot holds the tool.
    default:
        return ui::Colour(0, 0, 0, 255);
    }
}
} // namespace

ToolButton::ToolButton(ui::Point position, ui::Point size, std::string caption, std::string toolIdentifier,
                       std::string toolTip)
    : ui::Button(position, size, std::move(caption), std::move(toolTip)), currentSelection(-1),
      toolIdentifier(std::move(toolIdentifier))
{
    Appearance.BorderNormal = ui::Colour(0, 0, 0, 255);
    Appearance.BorderActive = ui::Colour(255, 0, 0, 255);
    Appearance.FavouriteColour = ui::Colour(255, 255, 0, 255);
    LayoutShortCaption();
}

ToolButton::~ToolButton() = default;

void ToolButton::LayoutShortCaption()
{
    // An empty or shorter caption is taken whole, since substr from 0 accepts any length. The cut
    // counts bytes: "ABCDEFGHI" becomes "ABCDEFG".
    DisplayText = Caption.substr(0, ShownCaptionLength);
    ui::Component::LayoutText(DisplayText);
}

void ToolButton::Draw(const ui::Point &screenPos)
{
    if (!LayoutValid)
    {
        LayoutShortCaption();
        LayoutValid = true;
    }

    ::Canvas *canvas = GetCanvas();
    const int x = screenPos.X;
    const int y = screenPos.Y;
    const ui::Colour background = Appearance.BackgroundNormal;
    if (Appearance.GetTexture())
        canvas->DrawImage(Appearance.GetTexture(), x + 2, y + 2, 255);
    else
        canvas->FillRect(x + 2, y + 2, Size.X - 4, Size.Y - 4, background.Red, background.Green, background.Blue,
                         background.Alpha);

    // The hover colour only while no slot holds the tool, so the slot stays readable.
    const ui::Colour border =
        MouseInside && currentSelection == -1 ? Appearance.BorderActive : Appearance.BorderNormal;
    canvas->DrawRect(x, y, Size.X, Size.Y, border.Red, border.Green, border.Blue, border.Alpha);

    if (Favorite::Ref().IsFavorite(toolIdentifier))
    {
        const ui::Colour favourite = Appearance.FavouriteColour;
        canvas->DrawText(x, y, FavouriteGlyph, favourite.Red, favourite.Green, favourite.Blue, favourite.Alpha);
    }

    // The weighted brightness runs from 0 to 1530. A background of (100, 100, 50) gives 200 + 300
    // + 50 = 550 and black text, (100, 100, 40) gives 540 and white text. The background colour
    // decides this even when a texture covers it.
    const bool dark = 2 * background.Red + 3 * background.Green + background.Blue < 544;
    const int shade = dark ? 255 : 0;
    canvas->DrawText(x + TextPosition.X, y + TextPosition.Y, DisplayText, shade, shade, shade, 255);
}

void ToolButton::OnMouseUp(int x, int y, int button)
{
    // OnMouseUnclick acts only while this flag is set, so for one release it has to be called
    // before OnMouseUp.
    Pressed = false;
}

void ToolButton::OnMouseClick(int x, int y, int button)
{
    Pressed = true;
}

void ToolButton::OnMouseUnclick(int x, int y, int button)
{
    if (!Pressed)
        return;
    // Cleared before PerformAction, after which no member may be touched.
    Pressed = false;
    switch (button)
    {
    case 1:
        SetSelectionState(0);
        break;
    case 3:
        SetSelectionState(1);
        break;
    case 2:
        SetSelectionState(2);
        break;
    // Other mouse buttons keep the former slot but still run the action.
    default:
        break;
    }
    PerformAction();
}

void ToolButton::SetSelectionState(int state)
{
    currentSelection = state;
    Appearance.BorderNormal = SelectionColour(state);
}
