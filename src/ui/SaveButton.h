// The tile that stands for one save in a grid of saves: an online save (SaveInfo) or a
// local save file (SaveFile). It fetches or renders its own 16:9 thumbnail through the
// request broker, draws it with a frame, the title, for online saves the author, the vote
// bars, the score and an unpublished icon, shows a selection box, and reports clicks and
// context-menu choices to its action. The tile itself never opens, deletes or renames
// anything: every effect goes through the action.
#pragma once

#include <string>

#include "client/RequestListener.h"
#include "ui/Component.h"

class ImageBuffer;
class SaveFile;
class SaveInfo;

namespace ui
{
class SaveButton;

// What the owning screen does with a tile's events; each does nothing by default.
class SaveButtonAction
{
public:
    virtual void OnOpen(SaveButton *sender) {}
    virtual void OnSecondaryAction(SaveButton *sender) {}
    virtual void OnTertiaryAction(SaveButton *sender) {}
    virtual void OnSelectionChanged(SaveButton *sender) {}
    virtual ~SaveButtonAction() = default;
};

class SaveButton : public Component, public RequestListener
{
public:
    // An online tile; owns the save, which may be null (then only the selection state shows).
    SaveButton(Point position, Point size, SaveInfo *save);
    // A local tile; owns the file (may be null).
    SaveButton(Point position, Point size, SaveFile *file);
    // Unregisters from the broker first, so that a thumbnail finished later is dropped.
    ~SaveButton() override;

    // The menu items: 0 open, 1 toggle the selection, 2 secondary, 3 tertiary action.
    void OnContextMenuItem(int item) override;
    // Asks for the thumbnail once, when there is something to render or fetch.
    void Tick(float dt) override;
    void Draw(const Point &screenPos) override;
    // Tracks whether the pointer is over the author line and the history spot.
    void OnMouseMovedInside(int x, int y, int dx, int dy) override;
    void OnMouseEnter(int x, int y) override;
    void OnMouseLeave(int x, int y) override;
    // Right: the context menu. Others arm the tile; the middle one also toggles a selectable tile.
    void OnMouseClick(int x, int y, int button) override;
    // Left release: the selection box toggles; else an armed tile runs one of its actions.
    void OnMouseUnclick(int x, int y, int button) override;

    // On the main thread: the thumbnail (an ImageBuffer, now owned); a null result is ignored.
    void OnRequestDone(void *result, int identifier) override;
    virtual void DoOpen();
    virtual void DoSecondaryAction();
    virtual void DoTertiaryAction();
    // Renames the menu's select item, then tells the action when the tile is selectable.
    virtual void DoSelectionChanged();

    // Kind 0: the online menu; kind 1: the local one.
    void BuildContextMenu(int kind);
    // The tile owns the action from then on; a previous one is not deleted (set it once).
    void SetAction(SaveButtonAction *action);

    SaveInfo *GetSave() { return Save; }
    SaveFile *GetSaveFile() { return File; }
    bool GetSelected() { return Selected; }
    void SetSelected(bool selected) { Selected = selected; }
    void SetSelectable(bool selectable) { Selectable = selectable; }
    void SetShowVotes(bool showVotes) { ShowVotes = showVotes; }

    SaveFile *File = nullptr;           // owned; null for an online tile
    SaveInfo *Save = nullptr;           // owned; null for a local tile
    ImageBuffer *Thumbnail = nullptr;   // owned; null until one arrives
    std::string Title;                  // cut to fit with "..." at construction
    std::string VotesString;            // the score in digit glyphs
    std::string VotesBackground;        // frame glyphs behind the score
    std::string VotesBackground2;       // second frame layer: each byte of the first minus 14
    int VoteBarHeightUp = 0;
    int VoteBarHeightDown = 0;
    bool WaitingForThumb = false;
    bool IsMouseInsideAuthor = false;
    bool IsMouseInsideHistory = false;
    bool ShowVotes = false;
    bool IsButtonDown = false;
    bool IsMouseInside = false;
    bool Selected = false;
    bool Selectable = false;
    SaveButtonAction *Action = nullptr; // owned

private:
    // The thumbnail's size: 16:9 within the tile's height less the text lines and within
    // the tile's width less what the frame and vote bar take beside it.
    void ThumbnailSize(int &width, int &height) const;
    void SetTitle(const std::string &title);
    void ComputeVotes();
    void DrawOnline(int x, int y, int w, int h);
};
} // namespace ui
