/*
 * Shows one save as a tile and turns mouse and menu input into calls on its action. Tick queues a
 * thumbnail request, OnRequestDone stores the picture, and Draw uses it from then on;
 * ThumbnailSize gives both the requested size and the drawn box. Pointer movement sets the hover
 * flags, which Draw reads for highlighting and OnMouseUnclick reads to choose the action. A press
 * arms the tile and a left release acts, while menu choices reach the same Do methods directly.
 */
#include "ui/SaveButton.h"

#include <algorithm>

#include "client/RequestBroker.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "ui/ContextMenu.h"

namespace ui
{
namespace
{
// Icon glyphs of the font.
constexpr unsigned char ScoreLeftGlyph = 0xBB;
constexpr unsigned char ScoreMiddleGlyph = 0xBC;
constexpr unsigned char ScoreRightGlyph1 = 0xB9;
constexpr unsigned char ScoreRightGlyph2 = 0xBA;
constexpr unsigned char HistoryGlyph = 0xA6;
constexpr unsigned char UnpublishedGlyph = 0xCD;
constexpr unsigned char UnpublishedGlyphShade = 0xCE;
// The digits "0".."9" raised by this become the digit glyphs 0xAF..0xB8.
constexpr int DigitGlyphOffset = 127;
// The second score frame layer sits this many glyph codes below the first.
constexpr int SecondLayerOffset = 14;
// How far the frame of a save with an id reaches past the thumbnail box on either side.
constexpr int VoteBarMargin = 3;

// These numbers are the ids given to the menu items and the cases of OnContextMenuItem;
// DoSelectionChanged also names the select item by its number.
enum MenuItem
{
    ItemOpen = 0,
    ItemSelect = 1,
    ItemSecondary = 2,
    ItemTertiary = 3,
};
} // namespace

SaveButton::SaveButton(Point position, Point size, SaveInfo *save) : Component(position, size), Save(save)
{
    if (!Save)
        return;
    SetTitle(Save->GetName());
    ComputeVotes();
}

SaveButton::SaveButton(Point position, Point size, SaveFile *file) : Component(position, size), File(file)
{
    if (File)
        SetTitle(File->GetDisplayName());
}

SaveButton::~SaveButton()
{
    RequestBroker::Instance().UnregisterListener(this);
    delete Thumbnail;
    delete Action;
    delete Save;
    delete File;
}

void SaveButton::SetTitle(const std::string &title)
{
    Title = title;
    if (Canvas::TextWidth(Title) > Size.X)
    {
        // The 22 pixels leave room for the dots. The index is held between 0 and the title's
        // length, so substr stays in range even on a tile narrower than that.
        const int cut = std::max(0, Canvas::CharIndexAtX(Title, Size.X - 22));
        Title = Title.substr(0, std::min<std::size_t>(cut, Title.size())) + "...";
    }
}

void SaveButton::ComputeVotes()
{
    const int up = Save->GetVotesUp();
    const int down = Save->GetVotesDown();
    const std::string score = std::to_string(up - down);
    const std::size_t n = score.size();

    // One left glyph, a middle glyph for each character after the first, then the two right
    // glyphs: a score of "12" gets four in all. The score has at least one character, so n - 1
    // cannot wrap below zero.
    VotesBackground = std::string(1, char(ScoreLeftGlyph)) + std::string(n - 1, char(ScoreMiddleGlyph)) +
                      char(ScoreRightGlyph1) + char(ScoreRightGlyph2);
    VotesBackground2.clear();
    for (char c : VotesBackground)
        VotesBackground2 += char(static_cast<unsigned char>(c) - SecondLayerOffset);
    VotesString.clear();
    // The character "0" is 48, and 48 + 127 = 175 = 0xAF, the first digit glyph. A minus sign
    // keeps its own code.
    for (char c : score)
        VotesString += c == '-' ? c : char(c + DigitGlyphOffset);

    // The larger bar is 32 pixels from 7 votes on, shorter below; single precision as drawn
    // everywhere else in the grid, so that the heights match to the pixel.
    const int most = std::max(up, down);
    // Without votes both scales below would divide by zero.
    if (most == 0)
    {
        VoteBarHeightUp = VoteBarHeightDown = 0;
    }
    else if (most > 33)
    {
        // Brings the larger side to about 33 before the 1 is taken off. With 100 up and 50 down
        // the scale is 3.03, so the down bar is int(16.5) - 1 = 15.
        const float scale = float(most) * 0.030303031f;
        VoteBarHeightUp = int(float(up) / scale) - 1;
        VoteBarHeightDown = int(float(down) / scale) - 1;
    }
    else
    {
        float factor = 33.0f / float(most);
        // Few votes shrink the bars further: 4 up and 1 down give a factor of 33 / 4 / (8 - 4) =
        // 2.06, and so heights of 7 and 1.
        if (most <= 7)
            factor = factor / float(8 - most);
        VoteBarHeightUp = int(float(up) * factor) - 1;
        VoteBarHeightDown = int(float(down) * factor) - 1;
    }
}

// Takes 25 pixels off the height, then fits the width. A tile 100 wide and 85 high allows a box
// 106 by 60; with a save id only 94 pixels of width are free, so the box becomes 94 by 52.
void SaveButton::ThumbnailSize(int &width, int &height) const
{
    const float base = float(Size.Y) - 25.0f;
    height = int(base);
    width = int(base * 1.7777778f);
    // A tile too narrow for the box its height allows takes the 16:9 box its width allows,
    // so that nothing reaches under the next tile and the picture (not drawn at all across
    // the frame's right edge) shows. A save with an id draws its frame 3 pixels left of
    // the box and its vote bar 3 pixels beyond it.
    const int widest = Save && Save->GetID() ? Size.X - 2 * VoteBarMargin : Size.X;
    if (width > widest)
    {
        width = std::max(0, widest);
        height = width * 9 / 16;
    }
}

void SaveButton::Tick(float)
{
    if (Thumbnail || WaitingForThumb)
        return;
    int w, h;
    ThumbnailSize(w, h);
    RequestBroker &broker = RequestBroker::Instance();
    // Save data already at hand is rendered in preference to a fetch by id. When no branch
    // applies, the flag stays false and the next tick looks again.
    if (Save && Save->GetGameSave())
    {
        WaitingForThumb = true;
        broker.QueueThumbnailRender(Save->GetGameSave(), w, h, this);
    }
    else if (Save && Save->GetID())
    {
        WaitingForThumb = true;
        broker.QueueThumbnailFetch(Save->GetID(), Save->GetVersion(), w, h, this);
    }
    else if (File && File->GetGameSave())
    {
        WaitingForThumb = true;
        broker.QueueThumbnailRender(File->GetGameSave(), true, false, w, h, this);
    }
}

void SaveButton::OnRequestDone(void *result, int)
{
    // WaitingForThumb stays set after a null result, so Tick does not ask again.
    if (!result)
        return;
    delete Thumbnail;
    // The cast from void* is unchecked: the result must really be an ImageBuffer, and one that may
    // be deleted, as the tile owns it from here.
    Thumbnail = static_cast<ImageBuffer *>(result);
    WaitingForThumb = false;
}

void SaveButton::Draw(const Point &screenPos)
{
    Canvas *canvas = GetCanvas();
    const int x = screenPos.X, y = screenPos.Y;
    const int W = Size.X, H = Size.Y;
    int w, h;
    ThumbnailSize(w, h);

    // Painted first, so that the tint lies beneath the picture and the text.
    if (Selected && Selectable)
        canvas->FillRect(x, y, W, H, 100, 170, 255, 100);

    if (Thumbnail)
    {
        // Follows the frame, which DrawOnline moves 3 pixels left to make room for the vote bar.
        const int shift = Save && Save->GetID() ? 3 : 0;
        canvas->DrawImage(Thumbnail, x + (W - w) / 2 - shift, y + (H - 21 - h) / 2, 255);
    }
    else if (File && !File->GetGameSave())
    {
        const char *text = "Error loading save";
        canvas->DrawText(x + (W - Canvas::TextWidth(text)) / 2, y + (H - 28) / 2, text, 180, 180, 180, 255);
    }

    if (Save)
    {
        DrawOnline(x, y, w, h);
    }
    else if (File)
    {
        if (IsMouseInside)
            canvas->DrawRect(x + (W - w) / 2, y + (H - 21 - h) / 2, w, h, 210, 230, 255, 255);
        else
            canvas->DrawRect(x + (W - w) / 2, y + (H - 21 - h) / 2, w, h, 180, 180, 180, 255);
        const int c = IsMouseInside ? 255 : 180;
        canvas->DrawText(x + (W - Canvas::TextWidth(Title)) / 2, y + H - 21, Title, c, c, c, 255);
    }

    if (IsMouseInside && Selectable)
    {
        canvas->ClearRect(x + W - 20, y + 6, 14, 14);
        canvas->DrawRect(x + W - 20, y + 6, 14, 14, 255, 255, 255, 255);
        if (Selected)
            canvas->FillRect(x + W - 18, y + 8, 10, 10, 255, 255, 255, 255);
    }
}

void SaveButton::DrawOnline(int x, int y, int w, int h)
{
    Canvas *canvas = GetCanvas();
    const int W = Size.X, H = Size.Y;
    const int fr = IsMouseInside ? 210 : 180, fg = IsMouseInside ? 230 : 180, fb = IsMouseInside ? 255 : 180;

    if (Save->GetID())
    {
        const int top = y + (H - 21 - h) / 2;
        canvas->DrawRect(x + (W - w) / 2 - 3, top, w, h, fr, fg, fb, 255);
        // Its left edge falls on the same column as the right edge of the thumbnail's frame, and
        // its 7 pixels leave 5 inside for the bars.
        canvas->DrawRect(x + w + (W - w) / 2 - 4, top, 7, h, fr, fg, fb, 255);
        const int vx = x + w + (W - w) / 2 - 3;
        const int mid = y + (H - 20) / 2;
        canvas->FillRect(vx, y + (H - 20 - h) / 2 + 1, 5, (h + 1) / 2 - 1, 0, 107, 10, 255);
        canvas->FillRect(vx, mid, 5, h / 2 - 1, 107, 10, 0, 255);
        // The up bar grows upwards from the middle, so its top moves with its height; the down bar
        // starts at the middle and grows downwards.
        canvas->FillRect(vx + 1, mid - VoteBarHeightUp, 3, VoteBarHeightUp, 57, 187, 57, 255);
        canvas->FillRect(vx + 1, mid, 3, VoteBarHeightDown, 187, 57, 57, 255);
    }
    else
    {
        canvas->DrawRect(x + (W - w) / 2, y + (H - 21 - h) / 2, w, h, fr, fg, fb, 255);
    }

    const int titleShade = IsMouseInside && !IsMouseInsideAuthor ? 255 : 180;
    canvas->DrawText(x + (W - Canvas::TextWidth(Title)) / 2, y + H - 21, Title, titleShade, titleShade, titleShade,
                     255);
    const std::string author = Save->GetUserName();
    if (IsMouseInsideAuthor)
        canvas->DrawText(x + (W - Canvas::TextWidth(author)) / 2, y + H - 10, author, 200, 230, 255, 255);
    else
        canvas->DrawText(x + (W - Canvas::TextWidth(author)) / 2, y + H - 10, author, 100, 130, 160, 255);

    if (ShowVotes)
    {
        // Aligned to the right: the score frame ends 7 pixels short of the box's right edge
        // however many digits it holds.
        const int bx = x + w + (W - w) / 2 - 7 - Canvas::TextWidth(VotesBackground);
        const int by = y + h + (H - h) / 2 - 23;
        canvas->DrawText(bx, by, VotesBackground, 16, 72, 16, 255);
        canvas->DrawText(bx, by, VotesBackground2, 192, 192, 192, 255);
        canvas->DrawText(bx + 3, by, VotesString, 255, 255, 255, 255);
        if (IsMouseInsideHistory)
        {
            const int hy = y + h + (H - h) / 2 - 15;
            canvas->FillRect(x + 1, hy + 1, 7, 8, 255, 255, 255, 255);
            canvas->DrawChar(x, hy, HistoryGlyph, 200, 100, 80, 255);
        }
    }

    if (!Save->GetPublished())
    {
        canvas->DrawChar(x, y - 2, UnpublishedGlyph, 255, 255, 255, 255);
        canvas->DrawChar(x, y - 2, UnpublishedGlyphShade, 212, 151, 81, 255);
    }
}

void SaveButton::OnMouseMovedInside(int x, int y, int, int)
{
    // The strip matches the line where DrawOnline writes the author, but runs across the tile's
    // full width, beyond the name itself.
    IsMouseInsideAuthor = y >= Size.Y - 10;
    IsMouseInsideHistory = ShowVotes && y >= Size.Y - 28 && y < Size.Y - 18 && x >= 1 && x <= 8;
}

void SaveButton::OnMouseEnter(int, int)
{
    IsMouseInside = true;
}

void SaveButton::OnMouseLeave(int, int)
{
    IsMouseInside = false;
    IsMouseInsideAuthor = false;
    IsMouseInsideHistory = false;
}

void SaveButton::OnMouseClick(int x, int y, int button)
{
    // Returns before the tile is armed, so a right press by itself never leads to an action on a
    // later left release.
    if (button == 3)
    {
        if (Menu)
        {
            const Point at = ScreenPosition() + Point(x, y);
            Menu->Show(at.X, at.Y);
        }
        return;
    }
    IsButtonDown = true;
    if (button != 1 && Selectable)
    {
        Selected = !Selected;
        DoSelectionChanged();
    }
}

void SaveButton::OnMouseUnclick(int x, int y, int button)
{
    if (button != 1)
        return;
    // Covers y from 6 to 20 and x from Size.X - 20 to Size.X - 6. It is tested before the armed
    // flag, so on a selectable tile a left release here toggles even if the press was elsewhere.
    const bool onSelectionBox = y > 5 && y <= 20 && x >= Size.X - 20 && x < Size.X - 5;
    if (onSelectionBox && Selectable)
    {
        Selected = !Selected;
        DoSelectionChanged();
        return;
    }
    if (!IsButtonDown)
        return;
    // Cleared before the action runs, because the tile may no longer exist afterwards; a further
    // release then needs a new press.
    IsButtonDown = false;
    // The action may close the window and delete the tile: nothing of it is touched after.
    if (IsMouseInsideHistory)
        DoSecondaryAction();
    else if (IsMouseInsideAuthor)
        DoTertiaryAction();
    else
        DoOpen();
}

void SaveButton::OnContextMenuItem(int item)
{
    switch (item)
    {
    case ItemOpen:
        DoOpen();
        break;
    case ItemSelect:
        Selected = !Selected;
        DoSelectionChanged();
        break;
    case ItemSecondary:
        DoSecondaryAction();
        break;
    case ItemTertiary:
        DoTertiaryAction();
        break;
    default:
        break;
    }
}

// Replaces the menu built before. The secondary and tertiary ids are shared by both kinds: history
// and the author's other saves online, rename and delete locally, so the action has to suit the
// kind of tile.
void SaveButton::BuildContextMenu(int kind)
{
    delete Menu;
    Menu = new ContextMenu(this);
    Menu->AddItem(ContextMenuItem(ItemOpen, "Open", true));
    if (kind == 0)
    {
        Menu->AddItem(ContextMenuItem(ItemSelect, "Select", true));
        Menu->AddItem(ContextMenuItem(ItemSecondary, "View History", true));
        Menu->AddItem(ContextMenuItem(ItemTertiary, "More by this user", true));
    }
    else
    {
        Menu->AddItem(ContextMenuItem(ItemSecondary, "Rename", true));
        Menu->AddItem(ContextMenuItem(ItemTertiary, "Delete", true));
    }
}

void SaveButton::SetAction(SaveButtonAction *action)
{
    Action = action;
}

void SaveButton::DoOpen()
{
    if (Action)
        Action->OnOpen(this);
}

void SaveButton::DoSecondaryAction()
{
    if (Action)
        Action->OnSecondaryAction(this);
}

void SaveButton::DoTertiaryAction()
{
    if (Action)
        Action->OnTertiaryAction(this);
}

void SaveButton::DoSelectionChanged()
{
    // Keeps the item's wording in step with the flag. SetSelected does not come through here, so
    // setting the flag from code neither renames the item nor tells the action.
    if (Menu)
        Menu->SetItemText(ItemSelect, Selected ? "Deselect" : "Select");
    if (Selectable && Action)
        Action->OnSelectionChanged(this);
}
} // namespace ui
