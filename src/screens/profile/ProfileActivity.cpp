/*
 * Shows one user's profile in a window and lets signed-in users edit the location and biography of
 * their own. The constructor builds only the buttons and queues the fetch; the rows are built when
 * the reply arrives, so the widget pointers stay unset until then. Both the fetch and the save
 * come back through the same pair of callbacks, which tell them apart by the loading and saving
 * flags. A failure is only recorded there, and the next tick shows it and closes the window. A
 * successful save closes the window too.
 */
#include "screens/profile/ProfileActivity.h"

#include <sstream>
#include <utility>

#include "Platform.h"
#include "client/APIRequest.h"
#include "client/Client.h"
#include "client/OnlineAddresses.h"
#include "client/RequestBroker.h"
#include "graphics/Canvas.h"
#include "ui/AvatarButton.h"
#include "ui/Button.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
// The fixed colour g, then the words: what an empty field shows.
const std::string NotProvided = "\bgNot Provided";
// Top edge of the buttons and lower end of the scroll panel, which starts at 1 and is ButtonRow -
// 1 = 284 high, so the two meet at 285 without overlapping.
constexpr int ButtonRow = 285;
constexpr int BiographyLimit = 20000;

class CloseAction : public ui::ButtonAction
{
public:
    explicit CloseAction(ProfileActivity *activity) : activity(activity) {}
    void ActionCallback(ui::Button *) override { activity->Exit(); }

private:
    ProfileActivity *activity;
};

// Passes the clicked button on, because Save disables and relabels it.
class SaveAction : public ui::ButtonAction
{
public:
    explicit SaveAction(ProfileActivity *activity) : activity(activity) {}
    void ActionCallback(ui::Button *sender) override { activity->Save(sender); }

private:
    ProfileActivity *activity;
};

class EditAvatarAction : public ui::ButtonAction
{
public:
    void ActionCallback(ui::Button *) override { Platform::OpenUri(SaveServerWebAddress + "/Profile/Avatar.html"); }
};

// Attached to the biography box alone, whose height the scrolled area depends on.
class BioChangedAction : public ui::TextboxAction
{
public:
    explicit BioChangedAction(ProfileActivity *activity) : activity(activity) {}
    void TextChangedCallback(ui::Textbox *) override { activity->ResizeArea(); }

private:
    ProfileActivity *activity;
};

ui::Label *LeftLabel(ui::Point position, ui::Point size, const std::string &text)
{
    auto *label = new ui::Label(position, size, text);
    label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    return label;
}

// A left-aligned label in grey, which sets a row's name apart from its value.
ui::Label *Caption(ui::Point position, ui::Point size, const std::string &text)
{
    ui::Label *label = LeftLabel(position, size, text);
    label->TextColour = ui::Colour(180, 180, 180, 255);
    return label;
}
} // namespace

ProfileActivity::ProfileActivity(std::string username) : WindowActivity({-1, -1}, {Width, Height})
{
    const User user = Client::Instance().GetAuthUser();
    // The id test keeps a signed-out session read-only even if the names match. The flag decides
    // here whether a Save button exists, and later whether setUserInfo builds text boxes or
    // labels.
    editable = user.UserID != 0 && user.Username == username;

    auto *closeButton = new ui::Button({0, ButtonRow}, {Width, 15}, "Close", "");
    closeButton->SetAction(new CloseAction(this));
    AddComponent(closeButton);
    if (editable)
    {
        // One pixel wider than half, so that it overlaps the left edge of the Save button, which
        // starts at Width / 2.
        closeButton->Size.X = Width / 2 + 1;
        saveButton = new ui::Button({Width / 2, ButtonRow}, {Width / 2, 15}, "Save", "");
        saveButton->SetAction(new SaveAction(this));
        AddComponent(saveButton);
    }

    // Set before the request is queued, since OnRequestDone and OnRequestFailed ignore a reply
    // when neither flag is set.
    loading = true;
    RequestBroker::Instance().QueueRequest(Client::Instance().GetUserInfoAsync(username), this, 0);
}

ProfileActivity::~ProfileActivity()
{
    // The broker holds a raw pointer to this window as listener, so it has to be withdrawn before
    // a late reply can reach a destroyed object.
    RequestBroker::Instance().UnregisterListener(this);
}

// Builds the scrolled content from the fetched profile. It adds a new panel on each call, so it is
// meant to run once, from the loading branch of OnRequestDone.
void ProfileActivity::setUserInfo(UserInfo newInfo)
{
    constexpr int W = Width;
    info = std::move(newInfo);
    // In an editable profile these two stay empty: their text goes into the boxes, and Save would
    // read the placeholder back as if the user had typed it.
    if (!editable)
    {
        if (info.Biography.empty())
            info.Biography = NotProvided;
        if (info.Location.empty())
            info.Location = NotProvided;
    }
    if (info.Website.empty())
        info.Website = NotProvided;

    scrollPanel = new ui::ScrollPanel({1, 1}, {W - 2, ButtonRow - 1});
    AddComponent(scrollPanel);

    scrollPanel->AddChild(LeftLabel({4, 5}, {W - 131, 15}, info.Username));
    scrollPanel->AddChild(new ui::AvatarButton({W - 48, 5}, {40, 40}, info.Username));
    if (editable)
    {
        auto *editAvatar = new ui::Button({W - 131, 5}, {75, 15}, "Edit Avatar", "");
        editAvatar->SetAction(new EditAvatarAction);
        scrollPanel->AddChild(editAvatar);
    }

    // Each row hangs below the one before it.
    int y = 28;
    scrollPanel->AddChild(Caption({4, y}, {18, 15}, "Age:"));
    // An age of 0 counts as not given.
    ui::Label *age = LeftLabel({26, y}, {40, 15}, info.Age ? std::to_string(info.Age) : NotProvided);
    scrollPanel->AddChild(age);
    y += age->Size.Y + 2;

    scrollPanel->AddChild(Caption({4, y}, {45, 15}, "Location:"));
    if (editable)
    {
        auto *box = new ui::Textbox({53, y}, {W - 61, 17}, info.Location, "");
        box->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
        location = box;
    }
    else
        location = LeftLabel({49, y}, {W - 59, 17}, info.Location);
    scrollPanel->AddChild(location);
    // Same spacing as the other rows, written from the top: 32 is the starting 28 plus two gaps of
    // 2. With heights of 15 and 17 the website row lands at 15 + 32 + 17 = 64.
    y = age->Size.Y + 32 + location->Size.Y;

    scrollPanel->AddChild(Caption({4, y}, {38, 15}, "Website:"));
    ui::Label *website = LeftLabel({46, y}, {W - 54, 15}, info.Website);
    scrollPanel->AddChild(website);
    y += website->Size.Y + 2;

    scrollPanel->AddChild(Caption({4, y}, {35, 15}, "Saves:"));
    y += 15;
    scrollPanel->AddChild(Caption({12, y}, {30, 15}, "Count:"));
    ui::Label *count = LeftLabel({42, y}, {W - 46, 15}, std::to_string(info.SaveCount));
    scrollPanel->AddChild(count);
    y += count->Size.Y;

    // A stream drops trailing zeros, so 4.5 reads "4.5", where std::to_string would give
    // "4.500000".
    std::ostringstream averageText;
    averageText << info.AverageScore;
    scrollPanel->AddChild(Caption({12, y}, {70, 15}, "Average Score:"));
    ui::Label *average = LeftLabel({82, y}, {W - 86, 15}, averageText.str());
    scrollPanel->AddChild(average);
    y += average->Size.Y;

    scrollPanel->AddChild(Caption({12, y}, {69, 15}, "Highest Score:"));
    ui::Label *highest = LeftLabel({81, y}, {W - 85, 15}, std::to_string(info.HighestScore));
    scrollPanel->AddChild(highest);
    y += highest->Size.Y + 2;

    scrollPanel->AddChild(Caption({4, y}, {50, 15}, "Biography:"));
    y += 17;
    ui::Label *biography;
    if (editable)
    {
        auto *box = new ui::Textbox({4, y}, {W - 12, -1}, info.Biography, "");
        box->SetInputType(ui::Textbox::PrintableMultiline);
        box->SetLimit(BiographyLimit);
        box->SetAction(new BioChangedAction(this));
        biography = box;
    }
    else
        biography = new ui::Label({4, y}, {W - 12, -1}, info.Biography);
    biography->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    biography->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    biography->SetMultiline(true);
    // Set only once the box is fully configured; until then ResizeArea returns early, even though
    // the panel already exists.
    bio = biography;
    scrollPanel->AddChild(bio);

    scrollPanel->InnerSize = ui::Point(W, bio->Position.Y + bio->Size.Y + 10);
}

// Fits the scrolled area to the biography's current height after an edit, and keeps the view at
// the end if it was there, so that text typed at the bottom stays in sight.
void ProfileActivity::ResizeArea()
{
    if (!scrollPanel || !bio)
        return;
    const int oldHeight = scrollPanel->InnerSize.Y;
    // Must be worked out before InnerSize changes. The offset is negative when scrolled down: with
    // 400 of content in a 284 panel, the end is at -116, as 400 - 116 = 284. If the content then
    // grows to 412, the new position is 412 - 284 = 128.
    const bool atBottom = oldHeight + scrollPanel->ViewOffset.Y == scrollPanel->Size.Y;
    scrollPanel->InnerSize = ui::Point(Width, bio->Position.Y + bio->Size.Y + 10);
    if (atBottom)
        scrollPanel->SetScrollPosition(scrollPanel->InnerSize.Y - scrollPanel->Size.Y);
}

// Copies the two boxes into the fetched info and sends the whole of it. The button is not enabled
// again, since either outcome closes the window.
void ProfileActivity::Save(ui::Button *sender)
{
    // The boxes exist once a profile has been shown.
    if (loading || saving || !editable || !location || !bio)
        return;
    sender->Enabled = false;
    sender->SetText("Saving...");
    saving = true;
    // Both casts rely on the editable check above: in a read-only profile these pointers refer to
    // plain labels.
    info.Location = static_cast<ui::Textbox *>(location)->GetText();
    info.Biography = static_cast<ui::Textbox *>(bio)->GetText();
    RequestBroker::Instance().QueueRequest(Client::Instance().SaveUserInfoAsync(info), this, 0);
}

void ProfileActivity::OnRequestDone(void *result, int)
{
    if (loading)
    {
        loading = false;
        // The delivered profile is owned here: setUserInfo takes a copy, then the original is
        // freed. With a null result no rows are built, and Save keeps refusing because its boxes
        // don't exist.
        if (auto *delivered = static_cast<UserInfo *>(result))
        {
            setUserInfo(*delivered);
            delete delivered;
        }
    }
    else if (saving)
    {
        // The client's tick delivers outside any event, where Exit would leave the hidden
        // window marked for a deletion that never comes: hide it and let the engine delete
        // it now, or after the event under way.
        Hide();
        // The window may already be destroyed when this returns, so no member may be touched after
        // it.
        ui::Engine::Instance().DeleteAfterEvent(this);
    }
}

// Leaves the flags as they are, so a failed load still blocks Save until OnTick closes the window.
void ProfileActivity::OnRequestFailed(int)
{
    if (loading)
        errorText = "Could not load user info: " + Client::Instance().GetLastError();
    else if (saving)
        errorText = "Could not save user info: " + Client::Instance().GetLastError();
    else
        return;
    // The release store comes after errorText is written and pairs with the acquire load in
    // OnTick, so a tick that sees the flag also sees the complete text.
    errorPending.store(true, std::memory_order_release);
}

void ProfileActivity::OnTick(float)
{
    if (!errorPending.load(std::memory_order_acquire))
        return;
    // Cleared before the blocking dialogue, so a tick arriving while it is open would not show the
    // error again.
    errorPending.store(false, std::memory_order_relaxed);
    ErrorMessage::Blocking("Error", errorText);
    Exit();
}

void ProfileActivity::OnDraw()
{
    Canvas *canvas = GetCanvas();
    // Clears slightly past the frame on every side, leaving a margin between the border and
    // whatever lies behind.
    canvas->ClearRect(Position.X - 2, Position.Y - 2, Size.X + 3, Size.Y + 3);
    canvas->DrawRect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
}

// Every exit cause closes the window, and edits not yet saved are dropped without asking.
void ProfileActivity::OnTryExit(ExitCause)
{
    Exit();
}
