/*
 * Lays out the tag window and turns its events into controller calls. The fixed controls are made
 * once in the constructor, while the tag rows are thrown away and rebuilt whenever the model
 * notifies. A request therefore comes back into NotifyTagsChanged before the controller call
 * returns, possibly while a row's own button is still handling its click. Refusals arrive as
 * TagsModelException and are shown as error messages here.
 */
#include "screens/tags/TagsView.h"

#include <list>
#include <string>

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "graphics/Canvas.h"
#include "screens/tags/TagsController.h"
#include "screens/tags/TagsModel.h"
#include "screens/tags/TagsModelException.h"
#include "ui/Button.h"
#include "ui/Engine.h"
#include "ui/KeyCodes.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
constexpr int IconTag = 6;
constexpr int IconDelete = 17;
constexpr int IconAdd = 18;
constexpr int ListTop = 35;
constexpr int ListStep = 16;

void AlignLeftMiddle(ui::Component *component)
{
    component->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    component->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
}

// Who may remove the save's tags: its author (a logged-in user of the same name),
// administrators and moderators.
bool MayRemoveTags(const User &user, SaveInfo &save)
{
    // Elevation alone is enough, whoever wrote the save.
    if (user.UserElevation == User::ElevationAdmin || user.UserElevation == User::ElevationModerator)
        return true;
    // The ID test comes first so that a user who is not logged in cannot match an author by name.
    return user.UserID != 0 && user.Username == save.GetUserName();
}
} // namespace

// The actions are nested classes so that they can use the view's private controller. They read it
// when clicked, which is why it may still be null when they are made.
class TagsView::CloseAction : public ui::ButtonAction
{
public:
    explicit CloseAction(TagsView *view) : v(view) {}
    void ActionCallback(ui::Button *) override { v->c->Exit(); }

private:
    TagsView *v;
};

class TagsView::AddTagAction : public ui::ButtonAction
{
public:
    explicit AddTagAction(TagsView *view) : v(view) {}
    void ActionCallback(ui::Button *) override { v->AddTag(); }

private:
    TagsView *v;
};

class TagsView::DeleteTagAction : public ui::ButtonAction
{
public:
    // Keeps its own copy of the tag, since the list it came from is replaced after a change.
    DeleteTagAction(TagsView *view, std::string tag) : v(view), tag(std::move(tag)) {}
    void ActionCallback(ui::Button *) override
    {
        // A successful removal rebuilds the list and so replaces this button; the tag is
        // copied first, as the action goes with it.
        const std::string removed = tag;
        try
        {
            v->c->RemoveTag(removed);
        }
        catch (const TagsModelException &exception)
        {
            new ErrorMessage("Could not remove tag", exception.message);
        }
    }

private:
    TagsView *v;
    std::string tag;
};

// Positions count up from the bottom edge. With a size of 195 by 250, "Close" starts at y 234 and
// the input row at 210.
TagsView::TagsView() : ui::Window(ui::Point(-1, -1), ui::Point(Width, Height))
{
    closeButton = new ui::Button(ui::Point(0, Size.Y - 16), ui::Point(Size.X, 16), "Close", "");
    AlignLeftMiddle(closeButton);
    closeButton->SetAction(new CloseAction(this));
    AddComponent(closeButton);
    // Registers "Close" as the window's cancel button as well.
    CancelButton = closeButton;

    // The 60 pixels taken off the width hold both margins, the gap and "Add": the box spans 8 to
    // 143, the button 147 to 187, and 8 pixels remain on the right.
    tagInput = new ui::Textbox(ui::Point(8, Size.Y - 40), ui::Point(Size.X - 60, 16), "", "[new tag]");
    tagInput->Appearance.Icon = IconTag;
    AlignLeftMiddle(tagInput);
    // The icon and alignment were changed directly in Appearance, so the layout is invalidated for
    // them to count.
    tagInput->InvalidateLayout();
    AddComponent(tagInput);

    addButton = new ui::Button(tagInput->Position + ui::Point(tagInput->Size.X + 4, 0), ui::Point(40, 16), "Add", "");
    addButton->SetIcon(IconAdd);
    AlignLeftMiddle(addButton);
    addButton->SetAction(new AddTagAction(this));
    // Login is checked once, when the window is made; Return in the box does not go through this
    // button.
    addButton->Enabled = Client::Instance().GetAuthUser().UserID != 0;
    AddComponent(addButton);

    title = new ui::Label(ui::Point(5, 5), ui::Point(185, 28),
                          "Manage tags:    \bgTags are only to \nbe used to improve search results");
    title->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    title->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    title->SetMultiline(true);
    AddComponent(title);
}

// Tag components still listed are in the window's list too, which deletes them.
TagsView::~TagsView() = default;

// Also called with no save, when the controller adds the view as an observer before setting one;
// the list then just ends up empty.
void TagsView::NotifyTagsChanged(TagsModel *sender)
{
    // A delete button may be running its own action: the old components leave the
    // window at once and are deleted after the event.
    ui::Engine &engine = ui::Engine::Instance();
    for (ui::Component *component : tags)
    {
        RemoveComponent(component);
        engine.DeleteComponentAfterEvent(component);
    }
    tags.clear();

    SaveInfo *save = sender->GetSave();
    if (!save)
        return;
    // Permission is worked out once per rebuild and holds for all rows.
    const User user = Client::Instance().GetAuthUser();
    const bool removable = MayRemoveTags(user, *save);
    // Rows start at y 35, 51, 67 and so on. Nothing here limits their number to the height of the
    // window.
    int y = ListTop;
    for (const std::string &tag : save->GetTags())
    {
        auto *label = new ui::Label(ui::Point(35, y), ui::Point(120, 16), tag);
        AlignLeftMiddle(label);
        AddComponent(label);
        // Listed as well as added to the window, so that the next rebuild can find and remove it.
        tags.push_back(label);

        if (removable)
        {
            auto *deleteButton = new ui::Button(ui::Point(15, y + 2), ui::Point(11, 12), "", "");
            // The borders are removed so that only the icon shows.
            deleteButton->SetIcon(IconDelete);
            deleteButton->Appearance.BorderSideTop = 0;
            deleteButton->Appearance.BorderSideRight = 0;
            deleteButton->Appearance.BorderSideBottom = 0;
            deleteButton->Appearance.BorderSideLeft = 0;
            deleteButton->Appearance.MarginTop -= 2;
            deleteButton->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
            deleteButton->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
            deleteButton->SetAction(new DeleteTagAction(this, tag));
            AddComponent(deleteButton);
            tags.push_back(deleteButton);
        }
        y += ListStep;
    }
}

void TagsView::AddTag()
{
    const std::string tag = tagInput->GetText();
    // size() counts bytes, so a letter stored in several bytes counts more than once. A text of 3
    // bytes is refused, one of 4 is sent.
    if (tag.size() < std::size_t(MinimumTagLength))
    {
        new ErrorMessage("Tag not long enough", "Must be at least 4 letters");
        // Leaves early to keep the short text in the box, so the user can extend it.
        return;
    }
    try
    {
        c->AddTag(tag);
    }
    catch (const TagsModelException &exception)
    {
        new ErrorMessage("Could not add tag", exception.message);
    }
    // Reached after a refusal too, as the exception has been handled by then.
    tagInput->SetText("");
}

void TagsView::OnKeyPress(int key, std::uint16_t, bool, bool, bool)
{
    // Without the focus test, Return pressed elsewhere in the window would send whatever the box
    // holds.
    if ((key == KeyReturn || key == KeyKeypadEnter) && IsFocused(tagInput))
        AddTag();
}

void TagsView::OnDraw()
{
    Canvas *canvas = GetCanvas();
    // Clears slightly more than the window, starting 2 pixels up and to the left, to set it off
    // from what lies behind. It must come before the border, which it would otherwise wipe out.
    canvas->ClearRect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3);
    canvas->DrawRect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
}
