/*
 * Lays out the preview window, redraws it from the model's notifications and sends clicks, keys
 * and wheel steps to the controller. The constructor builds the fixed parts; SetController must
 * follow before any tick or click, because those handlers use the controller without a check. The
 * model's notifiers rebuild the rest: the save's texts and picture, the comment column, and the
 * comment box or the login button. OnTick drives everything that takes time, namely the box's
 * animation, the downloads through the controller, and a stored loading error. Typing goes through
 * CheckComment and CommentBoxAutoHeight, which only set targets that the animation then approaches
 * frame by frame.
 */
#include "screens/preview/PreviewView.h"

#include <algorithm>

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "common/Numeric.h"
#include "common/TextEscapes.h"
#include "common/TextFormat.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/SaveRenderer.h"
#include "screens/preview/PreviewController.h"
#include "screens/preview/PreviewModel.h"
#include "ui/AvatarButton.h"
#include "ui/Button.h"
#include "ui/CopyTextButton.h"
#include "ui/Engine.h"
#include "ui/KeyCodes.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"
#include "ui/ToolkitColours.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/TextPrompt.h"

// The profile window lives with the other online screens; the preview opens it from an
// avatar when the program has it.
#if __has_include("screens/profile/ProfileActivity.h")
#include "screens/profile/ProfileActivity.h"
std::function<void(const std::string &userName)> PreviewView::OpenProfile = [](const std::string &userName) {
    new ProfileActivity(userName); // shows itself and deletes itself once closed
};
#else
// Left empty here; AvatarAction tests it before the call, since calling an empty std::function
// throws.
std::function<void(const std::string &userName)> PreviewView::OpenProfile;
#endif

namespace
{
constexpr int W = PreviewView::Width;
constexpr int H = PreviewView::Height;
constexpr int IconOpen = 1;
constexpr int IconFavourite = 15;
constexpr int IconReport = 19;

bool SomeoneLoggedIn()
{
    return Client::Instance().GetAuthUser().UserID != 0;
}

std::string Escape(char colour)
{
    // The braces matter: with round brackets the two values would be read as a repeat count and a
    // fill character.
    return std::string{TEXT_COLOUR, colour};
}

ui::Button *BottomButton(ui::Point position, int width, const std::string &caption, int icon,
                         ui::ButtonAction *action)
{
    // The height of 19 matches the callers' y of H - 19, so the row ends at the window's lower
    // edge. The three left buttons start at 0, 50 and 100 and are 51 wide, so neighbours share one
    // column of border.
    auto *button = new ui::Button(position, ui::Point(width, 19), caption, "");
    button->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    button->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    button->SetIcon(icon);
    button->SetAction(action);
    return button;
}

ui::Label *InfoLabel(ui::Point position, ui::Point size, int horizontalAlign)
{
    auto *label = new ui::Label(position, size, "");
    label->Appearance.HorizontalAlign = horizontalAlign;
    label->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
    return label;
}

} // namespace

// Takes ownership of the image: it is returned as it is, or deleted and replaced by a scaled one.
// Null comes back for a null or empty image and when resampling fails.
ImageBuffer *PreviewView::FitToPreviewBox(ImageBuffer *image)
{
    if (!image || image->Width <= 0 || image->Height <= 0)
    {
        delete image;
        return nullptr;
    }
    if (image->Width == PreviewView::PreviewWidth && image->Height == PreviewView::PreviewHeight)
        return image;
    // The smaller ratio keeps the proportions and fits both sides. An image twice as wide and
    // three times as high as the box is scaled by 1/3, giving full height and two thirds of the
    // width. Smaller images are enlarged by the same rule.
    const float factor = std::min(float(PreviewView::PreviewWidth) / float(image->Width),
                                  float(PreviewView::PreviewHeight) / float(image->Height));
    const int width = int(float(image->Width) * factor);
    const int height = int(float(image->Height) * factor);
    Pixel *resampled = Canvas::ResampleImage(image->Buffer, image->Width, image->Height, width, height);
    delete image;
    if (!resampled)
        return nullptr;
    auto *fitted = new ImageBuffer(resampled, width, height);
    delete[] resampled;
    return fitted;
}

namespace
{
// One frame's step of an animated value towards its target: a fifth of the way, at least
// one pixel; true when it moved.
bool StepTowards(int &value, float targetValue)
{
    const int target = int(targetValue);
    if (value == target)
        return false;
    // Integer division rounds towards zero, so the step slows down near the target and would stop
    // short of it without the single-pixel step below. From 0 to 12 the value goes 2, 4, 5, 6 and
    // then on by ones.
    int step = (target - value) / 5;
    if (step == 0)
        step = FloatSign(float(target - value));
    value += step;
    return true;
}

std::string LowerCase(std::string text)
{
    // The cast is needed because std::tolower is undefined for negative values, which bytes
    // outside ASCII can be in a signed char.
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

class PreviewView::AvatarAction : public ui::AvatarButtonAction
{
public:
    explicit AvatarAction(PreviewView *view) : v(view) {}
    void OnClick(ui::AvatarButton *sender) override
    {
        // The name is empty until a record has arrived, and OpenProfile is empty in a build
        // without the profile window.
        if (!sender->Name.empty() && OpenProfile)
            OpenProfile(sender->Name);
    }

private:
    [[maybe_unused]] PreviewView *v;
};

class PreviewView::AutoCommentSizeAction : public ui::TextboxAction
{
public:
    explicit AutoCommentSizeAction(PreviewView *view) : v(view) {}
    void TextChangedCallback(ui::Textbox *) override
    {
        // In this order because CommentBoxAutoHeight lays the box out by the warning flag that
        // CheckComment sets.
        v->CheckComment();
        v->CommentBoxAutoHeight();
    }

private:
    PreviewView *v;
};

class PreviewView::SubmitCommentAction : public ui::ButtonAction
{
public:
    explicit SubmitCommentAction(PreviewView *view) : v(view) {}
    void ActionCallback(ui::Button *) override { v->SubmitComment(); }

private:
    PreviewView *v;
};

class PreviewView::LoginAction : public ui::ButtonAction
{
public:
    explicit LoginAction(PreviewView *view) : v(view) {}
    void ActionCallback(ui::Button *) override { v->c->ShowLogin(); }

private:
    PreviewView *v;
};

// The controller is not known yet, so nothing here may use it; the actions read it only when
// clicked. The avatar preference is read once, and this window keeps that layout for its lifetime.
PreviewView::PreviewView()
    : ui::Window(ui::Point(-1, -1), ui::Point(Width, Height)),
      showAvatars(Client::Instance().GetPrefBool("ShowAvatars", true))
{
    class FavAction : public ui::ButtonAction
    {
    public:
        explicit FavAction(PreviewView *view) : v(view) {}
        void ActionCallback(ui::Button *) override { v->c->FavouriteSave(); }

    private:
        PreviewView *v;
    };
    class ReportPromptCallback : public TextDialogueCallback
    {
    public:
        explicit ReportPromptCallback(PreviewView *view) : v(view) {}
        void TextCallback(int result, std::string text) override
        {
            // Closing the prompt in any other way files nothing.
            if (result == TextPrompt::ResultOkay)
                v->c->ReportSave(text);
        }

    private:
        PreviewView *v;
    };
    class ReportAction : public ui::ButtonAction
    {
    public:
        explicit ReportAction(PreviewView *view) : v(view) {}
        void ActionCallback(ui::Button *) override
        {
            new TextPrompt("Report Save", ReportMessage(), "", "[reason]", true, new ReportPromptCallback(v));
        }

    private:
        PreviewView *v;
    };
    class OpenAction : public ui::ButtonAction
    {
    public:
        explicit OpenAction(PreviewView *view) : v(view) {}
        // Only raises the wish to open. The controller's Update leaves the screen once the game
        // save is ready, so the button may be pressed while the download is still running.
        void ActionCallback(ui::Button *) override { v->c->DoOpen(); }

    private:
        PreviewView *v;
    };
    class BrowserOpenAction : public ui::ButtonAction
    {
    public:
        explicit BrowserOpenAction(PreviewView *view) : v(view) {}
        void ActionCallback(ui::Button *) override { v->c->OpenInBrowser(); }

    private:
        PreviewView *v;
    };

    const bool loggedIn = SomeoneLoggedIn();
    favButton = BottomButton(ui::Point(50, H - 19), 51, "Fav", IconFavourite, new FavAction(this));
    favButton->Enabled = loggedIn;
    AddComponent(favButton);
    reportButton = BottomButton(ui::Point(100, H - 19), 51, "Report", IconReport, new ReportAction(this));
    reportButton->Enabled = loggedIn;
    AddComponent(reportButton);
    openButton = BottomButton(ui::Point(0, H - 19), 51, "Open", IconOpen, new OpenAction(this));
    AddComponent(openButton);
    browserOpenButton =
        BottomButton(ui::Point(693, H - 19), 108, "Open in browser", IconOpen, new BrowserOpenAction(this));
    AddComponent(browserOpenButton);

    // With avatars the text starts at 39, just right of the picture, which covers 4 to 38.
    saveNameLabel = InfoLabel(ui::Point(showAvatars ? 39 : 5, 454), ui::Point(100, 16), ui::Appearance::AlignLeft);
    AddComponent(saveNameLabel);

    // Both forms end at H - 21, two pixels above the button row: 490 + H - 511 and 488 + H - 509.
    saveDescriptionLabel = showAvatars ? new ui::Label(ui::Point(5, 490), ui::Point(790, H - 511), "")
                                       : new ui::Label(ui::Point(5, 488), ui::Point(790, H - 509), "");
    saveDescriptionLabel->SetMultiline(true);
    saveDescriptionLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    saveDescriptionLabel->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    saveDescriptionLabel->TextColour = ui::Colour(180, 180, 180, 255);
    AddComponent(saveDescriptionLabel);

    authorDateLabel = InfoLabel(showAvatars ? ui::Point(39, 469) : ui::Point(5, 469),
                                showAvatars ? ui::Point(180, 16) : ui::Point(200, 16), ui::Appearance::AlignLeft);
    AddComponent(authorDateLabel);

    // The avatar button exists only with this flag, so code that touches it has to test the flag
    // first.
    if (showAvatars)
    {
        avatarButton = new ui::AvatarButton(ui::Point(4, 454), ui::Point(34, 34), "");
        avatarButton->SetAction(new AvatarAction(this));
        AddComponent(avatarButton);
    }

    viewsLabel = InfoLabel(ui::Point(720, 469), ui::Point(80, 16), ui::Appearance::AlignRight);
    AddComponent(viewsLabel);

    pageInfo = new ui::Label(ui::Point(885, H + 1), ui::Point(70, 16), "Page 1 of 1");
    pageInfo->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
    AddComponent(pageInfo);

    commentsPanel = new ui::ScrollPanel(ui::Point(CommentsX, 1), ui::Point(W - 802, H - commentBoxHeight));
    AddComponent(commentsPanel);

    SetCommentBoxTargets(804, H - 19, W - 848, 17);

    // Matched anywhere in the lower-cased comment; a space is part of the entry.
    swearWords = {"fuck", "shit", "bitch", "cunt", "bastard", "asshole", "wank", " crap"};
}

PreviewView::~PreviewView()
{
    // Which of these exist depends on the login state: logged out there is no comment box, and the
    // submit button is the login button. Each is taken out of the window before it is deleted, so
    // the window keeps no pointer to it.
    for (ui::Component *component : {static_cast<ui::Component *>(addCommentBox),
                                     static_cast<ui::Component *>(submitCommentButton)})
    {
        if (!component)
            continue;
        RemoveComponent(component);
        delete component;
    }
    delete savePreview;
}

void PreviewView::SetController(PreviewController *controller)
{
    // The row with the save ID is built here and not in the constructor because it needs the
    // controller's ID. Each call adds the three components again, so it is meant to be called
    // once.
    c = controller;
    const std::string hint = "Click the box below to copy the save ID";
    const std::string id = std::to_string(c->GetSaveID());
    const int u = Canvas::TextWidth(hint);
    const int k = Canvas::TextWidth(id);

    saveIDLabel = new ui::Label(ui::Point((W - u - 20) / 2, H + 5), ui::Point(u + 20, 16), hint);
    saveIDLabel->TextColour = ui::Colour(150, 150, 150, 255);
    saveIDLabel->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
    AddComponent(saveIDLabel);

    // Ends two pixels before the button. With s = (W - k - 20) / 2 the label covers s - 37 to s +
    // 3, and the button starts at s + 5.
    saveIDLabel2 = new ui::Label(ui::Point((W - k - 20) / 2 - 37, H + 22), ui::Point(40, 16), "Save ID:");
    AddComponent(saveIDLabel2);

    saveIDButton = new ui::CopyTextButton(ui::Point((W - k - 10) / 2, H + 20), ui::Point(k + 10, 18), id, saveIDLabel);
    AddComponent(saveIDButton);
}

void PreviewView::NotifySaveChanged(PreviewModel *sender)
{
    // The picture belongs to the view and is rendered anew on each notification; without a game
    // save there is none.
    delete savePreview;
    savePreview = nullptr;

    SaveInfo *save = sender->GetSaveInfo();
    // The state while a save is loading: texts and votes are emptied, so nothing of an earlier
    // save stays on show.
    if (!save)
    {
        votesUp = votesDown = 0;
        saveNameLabel->SetText("");
        authorDateLabel->SetText("");
        saveDescriptionLabel->SetText("");
        favButton->Enabled = false;
        if (!sender->GetCanOpen())
            openButton->Enabled = false;
        return;
    }

    votesUp = save->votesUp;
    votesDown = save->votesDown;
    saveNameLabel->SetText(save->name);
    // Equal dates mean the save was never updated, so the one date shown is called its creation.
    const std::string dateWord = save->createdDate == save->updatedDate ? "Created:" : "Updated:";
    const std::string date = FormatShortDate(std::time_t(save->updatedDate));
    if (showAvatars)
    {
        avatarButton->Name = save->userName;
        authorDateLabel->SetText(Escape('w') + save->userName + " " + Escape('g') + dateWord + " " + Escape('w') +
                                 date);
    }
    else
        authorDateLabel->SetText(Escape('g') + "Author:" + Escape('w') + " " + save->userName + " " + Escape('g') +
                                 dateWord + " " + Escape('w') + date);

    const User user = Client::Instance().GetAuthUser();
    // Picks the rule set in CheckComment: authors are warned about asking for votes, others about
    // claims of theft.
    userIsAuthor = user.UserID && user.Username == save->userName;
    viewsLabel->SetText(Escape('g') + "Views:" + Escape('w') + " " + std::to_string(save->views));
    saveDescriptionLabel->SetText(save->description);

    // A successful click on the button comes back here through the model's notification, which is
    // what changes the caption.
    if (save->favourite)
    {
        favButton->Enabled = true;
        favButton->SetText("Unfav");
    }
    else
    {
        favButton->Enabled = user.UserID != 0;
        favButton->SetText("Fav");
    }

    if (save->GetGameSave())
        savePreview = FitToPreviewBox(SaveRenderer::Instance().Render(save->GetGameSave(), false, true));
    else if (!sender->GetCanOpen())
        openButton->Enabled = false;
}

void PreviewView::SaveLoadingError(std::string errorMessage)
{
    // Only stored, because the model calls this in the middle of its Update; OnTick shows it
    // afterwards.
    doErrorMessage = std::move(errorMessage);
    doError = true;
}

void PreviewView::OnTick(float dt)
{
    AnimateCommentBox();
    c->Update();
    // Tested after the controller's Update, so an error found in this frame is shown in this
    // frame. The flag is lowered before the blocking dialogue, and the screen is left once that is
    // closed.
    if (doError)
    {
        doError = false;
        ErrorMessage::Blocking("Error loading save", doErrorMessage);
        c->Exit();
    }
}

void PreviewView::OnTryExit(ExitCause cause)
{
    c->Exit();
}

void PreviewView::OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt)
{
    // Return opens the save unless the comment box has the focus, where it belongs to the text.
    // Logged out there is no box to ask.
    if ((key == KeyReturn || key == KeyKeypadEnter) && (!addCommentBox || !IsFocused(addCommentBox)))
        openButton->PerformAction();
}

// Maps a count to 0 to 50 pixels, where the scale is the count that fills the bar. Scale 10 and
// count 3 give 3 * 5 = 15; scale 100 and count 30 give 30 / 2 = 15. The scale must not be 0;
// DrawVoteBars passes at least 10.
int PreviewView::VoteBarLength(int count, int scale)
{
    // Single precision at the end, as the bar's length was always taken.
    const double exact = scale <= 49 ? double(count) * (50.0 / double(scale)) : double(count) / (double(scale) * 0.02);
    return std::min(int(float(exact)), 50);
}

void PreviewView::DrawVoteBars()
{
    Canvas *canvas = GetCanvas();
    const int x = Position.X;
    const int y = Position.Y;
    // Both bars share one scale so that they can be compared: 40 up and 10 down give 50 and 12
    // pixels. The minimum of 10 keeps a single vote from filling the bar; it gets 5 pixels.
    const int scale = std::max({10, votesUp, votesDown});
    const int up = VoteBarLength(votesUp, scale);
    const int down = VoteBarLength(votesDown, scale);

    canvas->FillRect(x + 745, y + 453, 53, 7, 0, 107, 10, 255);
    canvas->FillRect(x + 745, y + 459, 53, 7, 107, 10, 0, 255);
    canvas->DrawRect(x + 745, y + 453, 53, 7, 128, 128, 128, 255);
    canvas->DrawRect(x + 745, y + 459, 53, 7, 128, 128, 128, 255);
    // The bars are anchored at the right, at x + 796, and grow to the left.
    canvas->FillRect(x + 796 - up, y + 455, up, 3, 57, 187, 57, 255);
    canvas->FillRect(x + 796 - down, y + 461, down, 3, 187, 57, 57, 255);
}

void PreviewView::OnDraw()
{
    Canvas *canvas = GetCanvas();
    const int x = Position.X;
    const int y = Position.Y;
    canvas->ClearRect(x - 2, y - 2, W + 4, H + 4);
    // Centred, because a fitted picture may be smaller than the box in one direction; the extra
    // pixel makes room for the frame.
    if (savePreview)
        canvas->DrawImage(savePreview, x + (PreviewWidth - savePreview->Width) / 2 + 1,
                          y + (PreviewHeight - savePreview->Height) / 2 + 1, 255);
    canvas->DrawRect(x, y, PreviewWidth + 1, PreviewHeight + 1, 255, 255, 255, 100);
    canvas->DrawLine(x + 800, y + 1, x + 800, y + H - 2, 200, 200, 200, 255);
    if (votesUp || votesDown)
        DrawVoteBars();
}

void PreviewView::DispatchDraw()
{
    // The components are drawn first, so the separators, the loading box and the frame below come
    // out on top of them.
    ui::Window::DispatchDraw();
    Canvas *canvas = GetCanvas();
    const int x = Position.X;
    const int y = Position.Y;

    for (ui::Label *label : commentTextComponents)
    {
        // Turns the label's place in the scrolled panel into a window position, four pixels below
        // the text. These lines are drawn straight on the window's canvas and not by the panel, so
        // the test below keeps them out of the area above the column and of the comment box.
        const int p = label->Position.Y + commentsPanel->ViewOffset.Y + label->Size.Y + 4;
        if (p > 0 && p < H - commentBoxHeight)
            canvas->DrawLine(x + CommentsX, y + p, x + W - 2, y + p, 255, 255, 255, 100);
    }

    if (c && c->WantsOpen())
    {
        const std::string loading = "Loading save...";
        canvas->FillRect(x + W / 2 - 101, y + H / 2 - 26, 202, 52, 0, 0, 0, 210);
        canvas->DrawRect(x + W / 2 - 100, y + H / 2 - 25, 200, 50, 255, 255, 255, 180);
        canvas->DrawText(x + W / 2 - Canvas::TextWidth(loading) / 2, y + H / 2 - 5, loading,
                         ui::ColourLightBlue.Red, ui::ColourLightBlue.Green, ui::ColourLightBlue.Blue, 255);
    }
    canvas->DrawRect(x, y, W, H, 255, 255, 255, 255);
}

std::string PreviewView::ReportMessage()
{
    const std::string w = Escape('w');
    const std::string g = Escape('g');
    return "Things to consider when reporting:\n" + w + "1)" + g +
           " When reporting stolen saves, please include the ID of the original save.\n" + w + "2)" + g +
           " Do not ask for saves to be removed from front page unless they break the rules.\n" + w + "3)" + g +
           " You may report saves for comments or tags too (including your own saves)";
}

// The comment column.

void PreviewView::NotifyCommentsChanged(PreviewModel *sender)
{
    // The text labels are in both lists, so they are deleted through this one only. The other list
    // must be cleared too, because DispatchDraw walks it in each frame.
    for (ui::Component *component : commentComponents)
    {
        commentsPanel->RemoveChild(component);
        delete component;
    }
    commentComponents.clear();
    commentTextComponents.clear();
    commentsPanel->InnerSize = ui::Point(0, 0);

    std::vector<SaveComment *> *comments = sender->GetComments();
    // Null means that no page is there, for instance while one is loading; the column then stays
    // empty.
    if (!comments)
        return;

    const User user = Client::Instance().GetAuthUser();
    SaveInfo *save = sender->GetSaveInfo();
    // The text clears the avatar, which covers 2 to 28. Both layouts end at the same right edge:
    // 31 + W - 839 and 5 + W - 813 are both W - 808.
    const int textX = showAvatars ? 31 : 5;
    const int textWidth = showAvatars ? W - 839 : W - 813;
    int y = 0;
    for (const SaveComment *comment : *comments)
    {
        if (showAvatars)
        {
            auto *avatar = new ui::AvatarButton(ui::Point(2, y + 7), ui::Point(26, 26), comment->Username);
            avatar->SetAction(new AvatarAction(this));
            commentComponents.push_back(avatar);
            commentsPanel->AddChild(avatar);
        }

        auto *name = new ui::Label(ui::Point(textX, y + 3), ui::Point(textWidth, 16), comment->FormattedUsername);
        name->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
        name->Appearance.VerticalAlign = ui::Appearance::AlignBottom;
        // The user's own name wins over the save author's, so authors see their own comments in
        // the first colour. The author's colour needs the record; the model notifies again when
        // that arrives after the comments.
        if (user.UserID && comment->Username == user.Username)
            name->TextColour = ui::Colour(255, 255, 100, 255);
        else if (save && comment->Username == save->GetUserName())
            name->TextColour = ui::Colour(255, 100, 100, 255);
        commentComponents.push_back(name);
        commentsPanel->AddChild(name);

        // The height of -1 leaves the fitting to the label; the step to the next comment below
        // relies on the resulting height.
        auto *text = new ui::Label(ui::Point(textX, y + 21), ui::Point(textWidth, -1), comment->Text);
        text->SetMultiline(true);
        text->TextColour = ui::Colour(180, 180, 180, 255);
        text->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
        text->Appearance.VerticalAlign = ui::Appearance::AlignTop;
        commentComponents.push_back(text);
        commentsPanel->AddChild(text);
        commentTextComponents.push_back(text);

        // A text 30 pixels high at y = 0 puts the next comment at 50, with its name at 53 and its
        // text at 71.
        y += text->Size.Y + 20;
    }
    commentsPanel->InnerSize = ui::Point(commentsPanel->Size.X, y + 4);
    // Set after going back a page: the earlier page opens at its end, so that scrolling up reads
    // on from there.
    if (prevPage)
    {
        prevPage = false;
        commentsPanel->SetScrollPosition(y);
    }
}

void PreviewView::NotifyCommentsPageChanged(PreviewModel *sender)
{
    pageInfo->SetText("Page " + std::to_string(sender->GetCommentsPageNum()) + " of " +
                      std::to_string(sender->GetCommentsPageCount()));
}

void PreviewView::NotifyCommentBoxEnabledChanged(PreviewModel *sender)
{
    // Deleted once the event under way is over: the login button's own click may lead here.
    for (ui::Component **component :
         {reinterpret_cast<ui::Component **>(&addCommentBox), reinterpret_cast<ui::Component **>(&submitCommentButton),
          reinterpret_cast<ui::Component **>(&commentWarningLabel)})
    {
        // The pointers double as state: other methods take a null box or label to mean that
        // commenting is off, so each is cleared as soon as its component is removed.
        if (!*component)
            continue;
        RemoveComponent(*component);
        ui::Engine::Instance().DeleteComponentAfterEvent(*component);
        *component = nullptr;
    }

    if (sender->GetCommentBoxEnabled())
    {
        // The new box is created exactly at its targets, so it does not start by animating towards
        // the shape of an earlier one.
        SetCommentBoxTargets(804, H - 19, W - 848, 17);
        addCommentBox = new ui::Textbox(ui::Point(804, H - 19), ui::Point(W - 848, 17), "", "Add Comment");
        addCommentBox->SetAction(new AutoCommentSizeAction(this));
        addCommentBox->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
        addCommentBox->SetMultiline(true);
        AddComponent(addCommentBox);

        submitCommentButton = new ui::Button(ui::Point(W - 40, H - 19), ui::Point(40, 19), "Submit", "");
        submitCommentButton->SetAction(new SubmitCommentAction(this));
        AddComponent(submitCommentButton);

        commentWarningLabel = new ui::Label(ui::Point(804, H - 19), ui::Point(W - 848, 16), "If you see this it is a bug");
        commentWarningLabel->TextColour = ui::Colour(255, 0, 0, 255);
        commentWarningLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
        // Stays hidden until CheckComment has put a real text in and CommentBoxAutoHeight finds
        // the box clear of this row.
        commentWarningLabel->Visible = false;
        AddComponent(commentWarningLabel);
    }
    else
    {
        // The login button uses the submit button's pointer, so the same clean-up above and in the
        // destructor covers both.
        submitCommentButton = new ui::Button(ui::Point(800, H - 19), ui::Point(W - 800, 19), "Login to comment", "");
        submitCommentButton->SetAction(new LoginAction(this));
        AddComponent(submitCommentButton);
    }
}

void PreviewView::SetCommentBoxTargets(float x, float y, float width, float height)
{
    // Sets the goal only; AnimateCommentBox moves the real box there over the following frames.
    commentBoxPositionX = x;
    commentBoxPositionY = y;
    commentBoxSizeX = width;
    commentBoxSizeY = height;
}

void PreviewView::CommentBoxAutoHeight()
{
    if (!addCommentBox)
        return;
    const int textWidth = Canvas::TextWidth(addCommentBox->GetText());
    // One line is enough when the text plus 14 pixels of margin fits beside the Submit button and
    // no warning needs the row.
    if (!commentHelpText && textWidth + 14 < W - 848)
    {
        commentBoxHeight = 20;
        addCommentBox->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
        SetCommentBoxTargets(804, H - 19, W - 848, 17);
        if (commentWarningLabel && commentWarningLabel->Visible)
            commentWarningLabel->Visible = false;
        return;
    }

    addCommentBox->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    const int oldHeight = addCommentBox->Size.Y;
    // Called only to measure: it changes the box's height, which is read off and then put back.
    addCommentBox->FitHeightToText();
    const int newHeight = addCommentBox->Size.Y;
    addCommentBox->Size.Y = oldHeight; // the box grows towards it frame by frame
    commentBoxHeight = newHeight + 24;
    // The tall box ends at H - 21, above the button row, so it may use the button's width as well.
    // A fitted height of 30 gives a top of H - 53 and a height of 32.
    SetCommentBoxTargets(804, float(H - newHeight - 23), W - 808, float(newHeight + 2));
    // The warning shares the row of the one-line box, so it waits until the box has moved up. At
    // rest the box ends at H - 2 and the label stays hidden; fully raised it ends at H - 21 and
    // the label shows.
    if (commentHelpText && commentWarningLabel && !commentWarningLabel->Visible &&
        addCommentBox->Position.Y + oldHeight < H - 14)
        commentWarningLabel->Visible = true;
}

void PreviewView::AnimateCommentBox()
{
    if (!addCommentBox)
        return;
    StepTowards(addCommentBox->Position.X, commentBoxPositionX);
    StepTowards(addCommentBox->Position.Y, commentBoxPositionY);
    // A new width breaks the lines differently, so the height target is worked out again at each
    // step of the width. This also gives the warning another chance to appear while the box is
    // still moving.
    if (StepTowards(addCommentBox->Size.X, commentBoxSizeX))
    {
        addCommentBox->InvalidateLayout();
        CommentBoxAutoHeight();
        addCommentBox->UpdateCursorPosition();
    }
    if (StepTowards(addCommentBox->Size.Y, commentBoxSizeY))
        addCommentBox->InvalidateLayout();
    // The panel starts at y = 1, so this height makes it end exactly at the top of the box: the
    // list shrinks as the box grows.
    commentsPanel->Size.Y = addCommentBox->Position.Y - 1;
}

void PreviewView::CheckComment()
{
    // Label and box are created and removed together, so this test covers the box as well.
    if (!commentWarningLabel)
        return;
    const std::string text = LowerCase(addCommentBox->GetText());
    auto contains = [&text](const std::string &word) { return text.find(word) != std::string::npos; };

    if (!userIsAuthor)
    {
        if (contains("stolen") || contains("copied"))
        {
            // The text is chosen only when the warning starts; otherwise the random pick could
            // change with each key typed. A warning that is already up keeps its wording.
            if (!commentHelpText)
            {
                commentWarningLabel->SetText(std::rand() % 2 ? "Stolen? Report the save instead"
                                                             : "Please report stolen saves");
                commentHelpText = true;
            }
            return;
        }
    }
    else if (contains("vote"))
    {
        commentWarningLabel->SetText("Do not ask for votes");
        commentHelpText = true;
        return;
    }

    if (std::any_of(swearWords.begin(), swearWords.end(), contains))
    {
        if (!commentHelpText)
        {
            commentWarningLabel->SetText(std::rand() % 2 ? "Please do not swear" : "Bad language may be deleted");
            commentHelpText = true;
        }
    }
    else
    {
        // No rule applies any more; the CommentBoxAutoHeight call that follows a text change can
        // then shrink the box to one line.
        commentHelpText = false;
        commentWarningLabel->Visible = false;
    }
}

void PreviewView::SubmitComment()
{
    if (!addCommentBox)
        return;
    // Copied before the box is emptied, so that a refused comment can be put back for another try.
    const std::string comment = addCommentBox->GetText();
    // Locked for the duration of the server call, and released below whether it succeeded or not.
    submitCommentButton->Enabled = false;
    addCommentBox->SetText("");
    addCommentBox->SetPlaceholder("Submitting comment");
    FocusComponent(nullptr);

    if (!c->SubmitComment(comment))
        addCommentBox->SetText(comment);

    addCommentBox->SetPlaceholder("Add comment");
    submitCommentButton->Enabled = true;
    // Fits the box to its final content: one line after success, the restored text's height after
    // a failure.
    CommentBoxAutoHeight();
}

void PreviewView::OnMouseUp(int x, int y, int button)
{
    // Only a release at the column's right edge counts, from five pixels inside the panel onwards;
    // clicks on the comments themselves do not turn the page.
    if (x < Position.X + CommentsX + commentsPanel->Size.X - 5)
        return;
    if (commentsPanel->GetScrollLimit() == 1)
        c->NextCommentPage();
    // The flag is set only when a page was really requested, since it makes the next page shown
    // start at its end.
    if (commentsPanel->GetScrollLimit() == -1 && c->PrevCommentPage())
        prevPage = true;
}

void PreviewView::OnMouseWheel(int x, int y, int d)
{
    // The page turns only when the list is already at its end and the wheel goes further the same
    // way: a negative step goes on to the next page, a positive one at the top back to the one
    // before.
    if (commentsPanel->GetScrollLimit() == 1 && d < 0)
        c->NextCommentPage();
    if (commentsPanel->GetScrollLimit() == -1 && d > 0 && c->PrevCommentPage())
        prevPage = true;
}
