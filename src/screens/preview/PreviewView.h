// The preview window: a 1010 by 600 window, centred, with the save's image and its name,
// author, dates, votes, views and description on the left, the current comment page in a
// scrolling column on the right with the comment box (or "Login to comment") beneath it,
// the buttons Open, Fav, Report and Open in browser along the bottom, and the save id
// with its copy button and the page label just below the frame. It observes the preview
// model and hands every action to the preview controller; it never changes the model.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ui/Window.h"

class ImageBuffer;
class PreviewController;
class PreviewModel;
namespace ui
{
class AvatarButton;
class Button;
class Component;
class CopyTextButton;
class Label;
class ScrollPanel;
class Textbox;
} // namespace ui

class PreviewView : public ui::Window
{
public:
    static constexpr int Width = 1010;
    static constexpr int Height = 600;
    // The box the save's image is fitted into.
    static constexpr int PreviewWidth = 800;
    static constexpr int PreviewHeight = 450;
    // Where the comment column begins.
    static constexpr int CommentsX = 801;

    class AvatarAction;
    class AutoCommentSizeAction;
    class SubmitCommentAction;
    class LoginAction;

    // Opens a user's profile window over the preview, from an avatar click: the profile
    // window by default, when the program has one; tests replace it. Empty: avatar clicks
    // open nothing.
    static std::function<void(const std::string &userName)> OpenProfile;

    PreviewView();
    ~PreviewView() override;

    // Keeps the controller and adds the save-ID line below the window.
    void SetController(PreviewController *controller);

    void NotifySaveChanged(PreviewModel *sender);
    void NotifyCommentsChanged(PreviewModel *sender);
    void NotifyCommentsPageChanged(PreviewModel *sender);
    void NotifyCommentBoxEnabledChanged(PreviewModel *sender);
    // Kept until the next tick, which shows it and leaves.
    void SaveLoadingError(std::string errorMessage);

    void DispatchDraw() override;
    void OnTick(float dt) override;
    void OnDraw() override;
    void OnTryExit(ExitCause cause) override;
    // Releases on the comment panel's scroll-bar strip turn the page at either end.
    void OnMouseUp(int x, int y, int button) override;
    // The wheel past either end of the comment list turns the page.
    void OnMouseWheel(int x, int y, int d) override;
    // Return or keypad Enter opens, unless the comment box has the focus.
    void OnKeyPress(int key, std::uint16_t character, bool shift, bool ctrl, bool alt) override;

    // The comment box's target geometry and the hint line, from its text.
    void CommentBoxAutoHeight();
    // Chooses the hint for the comment box's text.
    void CheckComment();
    void SubmitComment();

    // The vote bars' length in pixels for a count at the scale (the largest of 10 and both
    // counts): count × 50 / scale, at most 50.
    static int VoteBarLength(int count, int scale);
    // The save's picture (taken over) fitted into the 800 by 450 box keeping its
    // proportions; one of exactly that size is kept as it is; null for no picture or one
    // with a side of 0.
    static ImageBuffer *FitToPreviewBox(ImageBuffer *image);
    // The report prompt's message.
    static std::string ReportMessage();

    PreviewController *c = nullptr;
    ImageBuffer *savePreview = nullptr;
    ui::Button *openButton;
    ui::Button *browserOpenButton;
    ui::Button *favButton;
    ui::Button *reportButton;
    ui::Button *submitCommentButton = nullptr;
    ui::Textbox *addCommentBox = nullptr;
    ui::Label *commentWarningLabel = nullptr;
    ui::Label *saveNameLabel;
    ui::Label *authorDateLabel;
    ui::AvatarButton *avatarButton = nullptr;
    ui::Label *pageInfo;
    ui::Label *saveDescriptionLabel;
    ui::Label *viewsLabel;
    ui::Label *saveIDLabel = nullptr;
    ui::Label *saveIDLabel2 = nullptr;
    ui::CopyTextButton *saveIDButton = nullptr;
    ui::ScrollPanel *commentsPanel;
    std::vector<ui::Component *> commentComponents;
    std::vector<ui::Label *> commentTextComponents;
    int votesUp = 0;
    int votesDown = 0;
    bool userIsAuthor = false;
    bool doError = false;
    std::string doErrorMessage;
    bool showAvatars;
    bool prevPage = false; // scroll to the end of the next list (a page was turned back)
    int commentBoxHeight = 20;
    float commentBoxPositionX;
    float commentBoxPositionY;
    float commentBoxSizeX;
    float commentBoxSizeY;
    bool commentHelpText = false;
    std::set<std::string> swearWords;

private:
    void DrawVoteBars();
    void AnimateCommentBox();
    void SetCommentBoxTargets(float x, float y, float width, float height);
};
