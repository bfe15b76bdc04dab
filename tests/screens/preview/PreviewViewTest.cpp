// The preview window: its layout with and without avatars, the save's labels and picture,
// the vote bars and the loading box as drawn, Return, leaving, the web page through a fake
// "xdg-open", the report prompt, and a picture of a loaded preview for a person to look at.
// Test labels: threads
#include "PreviewFixture.h"

#include <sys/stat.h>

#include <cstdlib>

#include "TempFolder.h"
#include "client/RequestBroker.h"
#include "common/TextEscapes.h"
#include "common/TextFormat.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PackedImage.h"
#include "graphics/PictureFiles.h"
#include "ui/AvatarButton.h"
#include "ui/Button.h"
#include "ui/CopyTextButton.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"
#include "ui/ToolkitColours.h"
#include "ui/DeliveryWaits.h"

using namespace previewtest;

namespace
{
// A colour code is the control character TEXT_COLOUR followed by one letter, and labels carry it
// inside their text. std::string(1, ...) turns the character into a string first; adding it
// straight to "w" would move a pointer instead of joining text.
const std::string White = std::string(1, TEXT_COLOUR) + "w";
const std::string Grey = std::string(1, TEXT_COLOUR) + "g";

// Adds to the preview fixture a press on a window's own button and the reading of drawn pixels
// relative to the preview's corner. At reads what the last engine.Draw() left on the canvas, so a
// test has to draw before it looks.
class PreviewViewTest : public PreviewTest
{
protected:
    // Answers the prompt with its own button, as the user does, so that it deletes itself.
    void Press(ui::Window *window, ui::Button *button)
    {
        // A failed assertion returns from this helper only; the calling test goes on to its next
        // line.
        ASSERT_NE(button, nullptr);
        // A button's position counts from its window's corner, so the sum is a screen point. This
        // holds only for direct children of the window, and (3, 3) keeps the press off the
        // button's edge.
        const ui::Point at = window->Position + button->Position + ui::Point(3, 3);
        engine.ForwardMouseMove(at.X, at.Y);
        engine.ForwardMouseDown(at.X, at.Y, 1);
        engine.ForwardMouseUp(at.X, at.Y, 1);
    }
    // The frame is one array of rows, each WINDOWW pixels wide. Coordinates are not checked
    // against the canvas.
    Pixel At(int x, int y) const { return canvas->GetFrame()[(view->Position.Y + y) * WINDOWW + view->Position.X + x]; }
    // Compares the three colour channels only, so other bits of the pixel cannot make a match
    // fail.
    static bool Is(Pixel pixel, int r, int g, int b) { return PixR(pixel) == r && PixG(pixel) == g && PixB(pixel) == b; }
};

TEST_F(PreviewViewTest, TheLayoutWithAndWithoutAvatars)
{
    for (bool avatars : {true, false})
    {
        SCOPED_TRACE(avatars);
        // The preference has to be set before Open, because the checks below look at the
        // components as the new preview built them.
        Client::Instance().SetPref("ShowAvatars", avatars);
        Open();
        EXPECT_EQ(view->Size, ui::Point(1010, 600));
        EXPECT_EQ(view->Position, ui::Point((WINDOWW - 1010) / 2, (WINDOWH - 600) / 2));
        // One row of the table below. The pointers belong to the open view, so the table is made
        // anew in each pass and not used after the controller is deleted.
        struct Expected
        {
            ui::Component *component;
            ui::Point position, size;
        };
        // With avatars the name moves from x 5 to 39, just past the picture, which covers 4 to 37.
        // The description starts 2 lower but is 2 shorter, so its bottom stays put: 490 + 89 = 488
        // + 91 = 579. Neighbouring buttons overlap by one column: "Open" covers 0 to 50 and "Fav"
        // starts at 50.
        const Expected layout[] = {
            {view->favButton, {50, 581}, {51, 19}},
            {view->reportButton, {100, 581}, {51, 19}},
            {view->openButton, {0, 581}, {51, 19}},
            {view->browserOpenButton, {693, 581}, {108, 19}},
            {view->saveNameLabel, {avatars ? 39 : 5, 454}, {100, 16}},
            {view->saveDescriptionLabel, {5, avatars ? 490 : 488}, {790, avatars ? 89 : 91}},
            {view->authorDateLabel, {avatars ? 39 : 5, 469}, {avatars ? 180 : 200, 16}},
            {view->viewsLabel, {720, 469}, {80, 16}},
            {view->pageInfo, {885, 601}, {70, 16}},
            {view->commentsPanel, {801, 1}, {208, 580}},
        };
        for (const Expected &e : layout)
        {
            EXPECT_EQ(e.component->Position, e.position);
            EXPECT_EQ(e.component->Size, e.size);
        }
        EXPECT_EQ(view->favButton->GetText(), "Fav");
        EXPECT_EQ(view->favButton->Appearance.Icon, 15);
        EXPECT_EQ(view->reportButton->Appearance.Icon, 19);
        EXPECT_EQ(view->openButton->GetText(), "Open");
        EXPECT_EQ(view->browserOpenButton->GetText(), "Open in browser");
        EXPECT_EQ(view->pageInfo->GetText(), "Page 1 of 1");
        EXPECT_TRUE(view->saveDescriptionLabel->Multiline);
        if (avatars)
        {
            ASSERT_NE(view->avatarButton, nullptr);
            EXPECT_EQ(view->avatarButton->Position, ui::Point(4, 454));
            EXPECT_EQ(view->avatarButton->Size, ui::Point(34, 34));
        }
        else
            EXPECT_EQ(view->avatarButton, nullptr);

        // The save-ID line below the frame.
        const int u = Canvas::TextWidth("Click the box below to copy the save ID");
        const int k = Canvas::TextWidth("7");
        EXPECT_EQ(view->saveIDLabel->GetText(), "Click the box below to copy the save ID");
        EXPECT_EQ(view->saveIDLabel->Position, ui::Point((1010 - u - 20) / 2, 605));
        EXPECT_EQ(view->saveIDLabel->Size, ui::Point(u + 20, 16));
        EXPECT_EQ(view->saveIDLabel2->Position, ui::Point((1010 - k - 20) / 2 - 37, 622));
        EXPECT_EQ(view->saveIDButton->GetText(), "7");
        EXPECT_EQ(view->saveIDButton->Position, ui::Point((1010 - k - 10) / 2, 620));
        EXPECT_EQ(view->saveIDButton->Size, ui::Point(k + 10, 18));
        // Compares pointers: the button has to refer to this very label, not to another one with
        // the same text.
        EXPECT_EQ(view->saveIDButton->companionLabel, view->saveIDLabel);
        // Each pass owns its controller. It is deleted before the next Open replaces it, and the
        // pointer is cleared so that nothing uses it afterwards.
        delete controller;
        controller = nullptr;
    }
}

TEST_F(PreviewViewTest, TheSavesLabelsWithAndWithoutAvatars)
{
    InfoReply info;
    // The two times differ, which makes the author line say "Updated:" with the later one. The
    // name, description, views and author are not set here; they come with the fixture's reply.
    info.created = 1400000000;
    info.updated = 1500000000;
    const std::string date = FormatShortDate(1500000000);
    for (bool avatars : {true, false})
    {
        SCOPED_TRACE(avatars);
        Client::Instance().SetPref("ShowAvatars", avatars);
        Serve(info);
        Open();
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(view->saveNameLabel->GetText(), "Volcano");
        EXPECT_EQ(view->saveDescriptionLabel->GetText(), "Lava meets water.");
        EXPECT_EQ(view->viewsLabel->GetText(), Grey + "Views:" + White + " 123");
        if (avatars)
        {
            // Beside an avatar the line drops the "Author:" caption and starts with the name
            // itself. The colour codes are part of the comparison, so a wrong colour fails as well
            // as a wrong word.
            EXPECT_EQ(view->authorDateLabel->GetText(), White + "bob " + Grey + "Updated: " + White + date);
            EXPECT_EQ(view->avatarButton->Name, "bob");
        }
        else
            EXPECT_EQ(view->authorDateLabel->GetText(),
                      Grey + "Author:" + White + " bob " + Grey + "Updated: " + White + date);
        delete controller;
        controller = nullptr;
    }

    // Equal times stand for a save that was never updated, and the line then says "Created:". The
    // last pass left avatars switched off.
    info.created = info.updated;
    Serve(info);
    Open();
    ASSERT_TRUE(Loaded());
    EXPECT_NE(view->authorDateLabel->GetText().find("Created: "), std::string::npos);
}

TEST_F(PreviewViewTest, TheSavesPictureIsFittedIntoTheBox)
{
    struct Case
    {
        int width, height, fittedWidth, fittedHeight;
    };
    // The scale is the smaller of 800 / width and 450 / height, so the proportions are kept. 400
    // by 900 is limited by its height (0.5) and becomes 200 by 450. 100 by 45 could grow 8 times
    // in width and 10 times in height; 8 wins and gives 800 by 360.
    const Case cases[] = {{1600, 900, 800, 450}, {400, 900, 200, 450}, {1600, 100, 800, 50}, {100, 45, 800, 360}};
    for (const Case &c : cases)
    {
        // The picture passed in is handed over: only the result is deleted here.
        ImageBuffer *fitted = PreviewView::FitToPreviewBox(new ImageBuffer(c.width, c.height));
        ASSERT_NE(fitted, nullptr);
        EXPECT_EQ(fitted->Width, c.fittedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(fitted->Height, c.fittedHeight) << c.width << "x" << c.height;
        delete fitted;
    }
    // Exactly the box's size: the picture itself, not resampled.
    auto *exact = new ImageBuffer(800, 450);
    // One marked pixel shows that the contents survive. As the same object comes back, it is
    // deleted once, through the original pointer.
    exact->Buffer[123] = PixRGB(1, 2, 3);
    EXPECT_EQ(PreviewView::FitToPreviewBox(exact), exact);
    EXPECT_EQ(exact->Buffer[123], PixRGB(1, 2, 3));
    delete exact;
    // A side of 0 is no picture.
    EXPECT_EQ(PreviewView::FitToPreviewBox(new ImageBuffer(0, 450)), nullptr);
    EXPECT_EQ(PreviewView::FitToPreviewBox(new ImageBuffer(800, 0)), nullptr);
    EXPECT_EQ(PreviewView::FitToPreviewBox(nullptr), nullptr);

    // A whole save renders at 1600 by 900 and is shown at 800 by 450.
    Serve(InfoReply());
    Open();
    ASSERT_TRUE(Loaded());
    ASSERT_NE(view->savePreview, nullptr);
    EXPECT_EQ(view->savePreview->Width, 800);
    EXPECT_EQ(view->savePreview->Height, 450);
    EXPECT_TRUE(view->openButton->Enabled);
}

TEST_F(PreviewViewTest, VoteBarLengths)
{
    struct Case
    {
        int count, scale, length;
    };
    // The length is count * 50 / scale with the fraction dropped: 3 of 7 is 21.4 and gives 21, and
    // 1 of 3000 gives no bar at all. 49 of 49 must give the full 50, which dividing 50 by 49 in
    // whole numbers first would miss. 61 of 60 is 50.8 and still gives 50.
    const Case cases[] = {{5, 10, 25}, {0, 10, 0}, {10, 10, 50}, {200, 200, 50}, {100, 200, 25},
                          {49, 49, 50}, {1, 49, 1}, {3, 7, 21}, {1, 3000, 0}, {61, 60, 50}};
    for (const Case &c : cases)
        EXPECT_EQ(PreviewView::VoteBarLength(c.count, c.scale), c.length) << c.count << " of " << c.scale;
}

TEST_F(PreviewViewTest, TheVoteBarsAsDrawn)
{
    struct Case
    {
        int up, down, upLength, downLength;
    };
    // Both bars share one scale. Five votes fill only half of the bar, so they are measured
    // against 10; with 200 up and 100 down the larger count is the scale, giving 50 and 25.
    const Case cases[] = {{5, 0, 25, 0}, {200, 100, 50, 25}};
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.up);
        InfoReply info;
        info.votesUp = c.up;
        info.votesDown = c.down;
        Serve(info);
        Open();
        ASSERT_TRUE(Loaded());
        engine.Draw();
        // The bars fill the columns 746 to 795 from the right. A length of 25 covers x from 771
        // on, and the columns left of it show the dark background. Each check compares two truth
        // values, so a pixel coloured where it should not be fails too.
        for (int x = 746; x < 796; x++)
        {
            EXPECT_EQ(Is(At(x, 456), 57, 187, 57), x >= 796 - c.upLength) << x;
            EXPECT_EQ(Is(At(x, 456), 0, 107, 10), x < 796 - c.upLength) << x;
            // With no votes down the length is 0 and the limit is 796, so no column may show the
            // red of the bar.
            EXPECT_EQ(Is(At(x, 462), 187, 57, 57), x >= 796 - c.downLength) << x;
        }
        // The grey outline lies one column left of the first bar column.
        EXPECT_TRUE(Is(At(745, 453), 128, 128, 128));
        delete controller;
        controller = nullptr;
    }

    // No votes: no bars and no backgrounds.
    InfoReply none;
    // Without votes the same two places must not show the background or the outline, rather than
    // show a bar of length 0.
    none.votesUp = none.votesDown = 0;
    Serve(none);
    Open();
    ASSERT_TRUE(Loaded());
    engine.Draw();
    EXPECT_FALSE(Is(At(750, 456), 0, 107, 10));
    EXPECT_FALSE(Is(At(745, 453), 128, 128, 128));
}

TEST_F(PreviewViewTest, TheFrameTheSeparatorAndTheLoadingBox)
{
    Serve(InfoReply());
    Open();
    engine.Draw();
    EXPECT_TRUE(Is(At(0, 300), 255, 255, 255)) << "the frame";
    EXPECT_TRUE(Is(At(800, 300), 200, 200, 200)) << "the separator";
    // The top left corner of a box 200 by 50 in the middle of the window: (405, 275).
    const int boxX = 1010 / 2 - 100, boxY = 600 / 2 - 25;
    EXPECT_TRUE(Is(At(boxX, boxY), 0, 0, 0)) << "no loading box yet";

    // Neither Loaded() nor a tick comes between Open and this call, so the wish to open is still
    // pending when the next frame is drawn.
    controller->DoOpen();
    engine.Draw();
    const Pixel outline = At(boxX, boxY);
    // The outline's shade is not fixed to one value; a bright colour with equal red and blue is
    // enough.
    EXPECT_GT(PixR(outline), 150);
    EXPECT_EQ(PixR(outline), PixB(outline));
    // "Loading save..." in light blue inside the box.
    bool lightBlue = false;
    // Looks through ten rows around the middle, across the width of the box. A single pixel in
    // exactly the text's colour is enough, so the shapes of the letters do not matter.
    for (int y = 600 / 2 - 5; y < 600 / 2 + 5; y++)
        for (int x = boxX; x < boxX + 200; x++)
            lightBlue = lightBlue || Is(At(x, y), ui::ColourLightBlue.Red, ui::ColourLightBlue.Green,
                                        ui::ColourLightBlue.Blue);
    EXPECT_TRUE(lightBlue);
}

TEST_F(PreviewViewTest, ReturnOpensUnlessTheCommentBoxHasTheFocus)
{
    // The log-in comes before Open, and the comment box is then expected to exist.
    LogIn();
    Serve(InfoReply());
    Open();
    ASSERT_TRUE(Loaded());
    ASSERT_NE(view->addCommentBox, nullptr);
    view->FocusComponent(view->addCommentBox);
    // With the focus in the comment box Return belongs to the text, so the preview must not take
    // it as a wish to open.
    engine.ForwardKeyPress(13, 13, false, false, false);
    EXPECT_FALSE(controller->WantsOpen());
    view->FocusComponent(nullptr);
    // A different key code, but the same character 13 as above. With no component in focus the
    // preview acts on it.
    engine.ForwardKeyPress(271, 13, false, false, false);
    EXPECT_TRUE(controller->WantsOpen());
    // The key press records the wish; leaving is looked for after the next frame, once the save is
    // known to be loaded.
    Frame();
    EXPECT_TRUE(controller->HasExited) << "the save is ready";
    EXPECT_EQ(exits, 1);
}

TEST_F(PreviewViewTest, EscapeAndAPressOutsideLeave)
{
    Open();
    engine.ForwardKeyPress(27, 27, false, false, false);
    EXPECT_TRUE(controller->HasExited);
    EXPECT_EQ(exits, 1);
    // The view must no longer be the current window after leaving.
    EXPECT_NE(Current(), view);
    delete controller;

    Open();
    // The preview is centred, so a point this near the screen's corner lies outside it. The exits
    // are counted across both previews, hence 2 below.
    engine.ForwardMouseDown(2, 2, 1);
    engine.ForwardMouseUp(2, 2, 1);
    EXPECT_TRUE(controller->HasExited);
    EXPECT_EQ(exits, 2);
}

TEST_F(PreviewViewTest, OpenInBrowserHandsTheSavesPageToTheDesktop)
{
    TempFolder folder;
    const std::string log = folder / "calls.log";
    const std::string tool = folder / "xdg-open";
    // The script writes the number of its arguments and then each one on its own line. This shows
    // that the address arrives as a single argument, and since it appends, a second call would
    // show up as well.
    TempFolder::Write(tool, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + log + "'\n");
    // Without the execute permission the search along PATH would pass over the script.
    ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
    // getenv may return null, from which no std::string can be built. The value is copied because
    // setenv may invalidate the pointer.
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The script's folder goes first, so it is found before an installed tool. PATH belongs to the
    // whole process and is put back right after the click.
    setenv("PATH", (folder.path.string() + ":" + savedPath).c_str(), 1);

    Open(7, 1500000000);
    ClickOn(view->browserOpenButton);
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_EQ(TempFolder::Read(log), "1\nhttp://" + SaveServerHost + "/Browse/View.html?ID=7\n");
}

TEST_F(PreviewViewTest, AReportIsFiledThroughThePromptAndClosesThePreviewFirst)
{
    LogIn();
    Serve(InfoReply());
    Open();
    ASSERT_TRUE(Loaded());
    // The path a report is posted to; it carries the save's ID and the session key of the user who
    // logged in above.
    const std::string report = "/Browse/Report.json?ID=7&Key=skey";

    // Cancelled: nothing is sent.
    ClickOn(view->reportButton);
    auto *prompt = dynamic_cast<TextPrompt *>(Current());
    ASSERT_NE(prompt, nullptr);
    const std::vector<std::string> texts = CurrentTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Report Save"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), PreviewView::ReportMessage()), texts.end());
    EXPECT_EQ(prompt->TextField->placeholder, "[reason]");
    EXPECT_TRUE(prompt->TextField->Multiline);
    EXPECT_EQ(prompt->TextField->GetText(), "");
    // Escape cancels the prompt and hands the window back to the preview.
    engine.ForwardKeyPress(27, 27, false, false, false);
    EXPECT_EQ(Current(), view);
    EXPECT_TRUE(server.RequestsFor(report).empty());

    // Refused: the server's text, and the preview stays.
    server.Route(SaveServerHost, report, FakeHttpServer::Ok(R"({"Status": 0, "Error": "Too many reports"})"));
    ClickOn(view->reportButton);
    prompt = dynamic_cast<TextPrompt *>(Current());
    ASSERT_NE(prompt, nullptr);
    prompt->TextField->SetText("copied from 12");
    // The prompt deletes itself when answered, so its pointer is not used after this call and is
    // fetched again for the next report.
    Press(prompt, prompt->OkayButton);
    EXPECT_EQ(ErrorShown(), (std::vector<std::string>{"Error", "Unable to file report: Too many reports"}));
    DismissDialogues();
    EXPECT_EQ(Current(), view);
    EXPECT_FALSE(controller->HasExited);
    ASSERT_EQ(server.RequestsFor(report).size(), 1u);
    // The reason is searched for in the request as it was sent, so its spaces must arrive
    // unescaped.
    EXPECT_NE(server.RequestsFor(report)[0].find("copied from 12"), std::string::npos);

    // Filed: the preview has left when the information is shown.
    server.Route(SaveServerHost, report, FakeHttpServer::Ok(R"({"Status": 1})"));
    ClickOn(view->reportButton);
    prompt = dynamic_cast<TextPrompt *>(Current());
    ASSERT_NE(prompt, nullptr);
    prompt->TextField->SetText("stolen");
    Press(prompt, prompt->OkayButton);
    // The exit has already happened while the message is on the screen. Dismissing the message
    // therefore must not bring the preview back.
    EXPECT_TRUE(controller->HasExited);
    EXPECT_EQ(exits, 1);
    ASSERT_NE(dynamic_cast<InformationMessage *>(Current()), nullptr);
    const std::vector<std::string> information = CurrentTexts();
    EXPECT_NE(std::find(information.begin(), information.end(), "Information"), information.end());
    EXPECT_NE(std::find(information.begin(), information.end(), "Report submitted"), information.end());
    DismissDialogues();
    EXPECT_NE(Current(), view);
}

TEST_F(PreviewViewTest, APictureOfALoadedPreview)
{
    LogIn("carol");
    for (const char *name : {"bob", "dave", "erin", "carol"})
    {
        ImageBuffer avatar(26, 26);
        // The colours come from the name's first two letters, so that the four pictures differ:
        // "bob" gets red 80 and green 75. The blue runs from 120 to 245 across the row and is
        // never 0, which lets the check below tell a drawn avatar from an empty spot.
        for (int i = 0; i < 26 * 26; i++)
            avatar.Buffer[i] = PixRGB(40 * (name[0] % 6), 255 - 30 * (name[1] % 7), 120 + (i % 26) * 5);
        const std::vector<unsigned char> packed = PackImageBuffer(avatar);
        server.Route(StaticServerHost, std::string("/avatars/") + name + ".sbi",
                     FakeHttpServer::Ok(std::string(packed.begin(), packed.end())));
    }
    InfoReply info;
    info.votesUp = 37;
    info.votesDown = 12;
    info.comments = 4;
    info.description = "A volcano erupts into a lake; the steam rises and the lava cools to stone.";
    Serve(info, {{"2", "bob", "Thanks for looking! The lava is hotter at the bottom."},
                 {"3", "dave", "Nice eruption, the steam is a good touch."},
                 {"4", "erin", "How did you make the plants grow on the rocks? I tried and it never works for me."},
                 {"5", "carol", "Mine is in the favourites now."}});
    Open();
    ASSERT_TRUE(Loaded());
    // Ticks until the avatar for the last comment has been asked for.
    ASSERT_TRUE(StepUntil([&] { engine.Tick(); }, [&] { return !server.RequestsFor("/avatars/carol.sbi").empty(); }));
    // Until every comment's avatar is drawn.
    const auto avatarsShown = [&] {
        // Draws on each try, since the check reads the frame and not the state of the buttons.
        engine.Draw();
        // The list mixes avatars with other components, so the cast picks out the avatars. They
        // sit inside a panel, which is why the screen position is asked for instead of added up.
        for (ui::Component *component : view->commentComponents)
            if (auto *avatar = dynamic_cast<ui::AvatarButton *>(component))
            {
                const ui::Point middle = avatar->ScreenPosition() + ui::Point(13, 13);
                if (canvas->GetFrame()[middle.Y * WINDOWW + middle.X] == 0)
                    return false;
            }
        return true;
    };
    EXPECT_TRUE(TickAndDeliverUntil(engine, avatarsShown));
    EXPECT_EQ(view->commentTextComponents.size(), 4u);
    // The cut has a margin of 10 at the left, the right and the top. Below it takes 50, so that
    // the save-ID line, which ends at 638 in a window 600 high, is in the picture.
    WritePng(FramePart(canvas->GetFrame(), view->Position.X - 10, view->Position.Y - 10, 1030, 660), "preview.png");
}
} // namespace
