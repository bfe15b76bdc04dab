// The five stock dialogues over a drawn window: their layouts, answers by button, Return
// and Escape, self-deletion with their callbacks, and pictures of each.
#include <gtest/gtest.h>

#include "Clipboard.h"
#include "graphics/PictureFiles.h"
#include "ui/Button.h"
#include "ui/CopyTextButton.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"
#include "ui/ToolkitColours.h"
#include "ui/ToolkitFixture.h"
#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/DialogueLayout.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/InformationMessage.h"
#include "ui/dialogues/SaveIDMessage.h"
#include "ui/dialogues/TextPrompt.h"

using ::testing::ElementsAre;

namespace
{
// Callbacks that log what they hear and when they are deleted.
class LoggingConfirm : public ConfirmDialogueCallback
{
public:
    explicit LoggingConfirm(EventLog &log) : log(log) {}
    // Logging the deletion lets a test check that the callback is freed exactly once, and after
    // its answer.
    ~LoggingConfirm() override { log.push_back("deleted"); }
    void ConfirmCallback(int result) override { log.push_back("confirm " + std::to_string(result)); }

private:
    EventLog &log;
};

// There is no result to log, because an error message can only be dismissed.
class LoggingDismiss : public ErrorMessageCallback
{
public:
    explicit LoggingDismiss(EventLog &log) : log(log) {}
    ~LoggingDismiss() override { log.push_back("deleted"); }
    void DismissCallback() override { log.push_back("dismissed"); }

private:
    EventLog &log;
};

class LoggingText : public TextDialogueCallback
{
public:
    explicit LoggingText(EventLog &log) : log(log) {}
    ~LoggingText() override { log.push_back("deleted"); }
    // The result and the text share one entry, so an okay with "Bob" is logged as "text 1 Bob".
    void TextCallback(int result, std::string text) override
    {
        log.push_back("text " + std::to_string(result) + " " + text);
    }

private:
    EventLog &log;
};

// A full-screen window of coloured bands beneath the dialogues.
class Scene : public ui::Window
{
public:
    Scene() : ui::Window({0, 0}, {WINDOWW, WINDOWH}) {}
    void OnDraw() override
    {
        // Red rises from 40 to 220 and green falls from 200 to 80 across the bands while blue
        // stays at 120, so no band is black and the black edge of a dialogue stands out against
        // it.
        for (int i = 0; i < 16; i++)
            GetCanvas()->FillRect(i * 101, 0, 101, WINDOWH, 40 + i * 12, 200 - i * 8, 120, 255);
    }
};

// The tests create dialogues with a bare new and never delete them: the constructor shows the
// dialogue and an answer makes it destroy itself. A test must therefore answer each one, and must
// not use pointers into it after that.
class DialoguesTest : public ToolkitTest
{
protected:
    // The scene is drawn once before a dialogue opens, so there is a picture for it to lie over,
    // and the pointer waits in the corner away from the centre.
    void SetUp() override
    {
        ToolkitTest::SetUp();
        engine.ShowWindow(&scene);
        engine.Draw();
        engine.ForwardMouseMove(5, 5);
    }
    ui::Window *Current() const { return engine.CurrentWindow; }
    // The component of the current window at the index, as a T.
    template <class T> T *ComponentOf(int index) const
    {
        // Gives null when the component is of another type, so a test can check the kind and the
        // order of the components together.
        return dynamic_cast<T *>(Current()->GetComponent(index));
    }
    // If the press closes the dialogue, the release goes to whichever window is current by then.
    void Key(int key, int character = -1)
    {
        const std::uint16_t c = std::uint16_t(character < 0 ? key : character);
        engine.ForwardKeyPress(key, c, false, false, false);
        engine.ForwardKeyRelease(key, c, false, false, false);
    }
    void Click(int x, int y)
    {
        engine.ForwardMouseMove(x, y);
        engine.ForwardMouseDown(x, y, 1);
        engine.ForwardMouseUp(x, y, 1);
    }
    // Clicks the middle of a button of the current window.
    void ClickButton(ui::Button *button)
    {
        // Worked out before the click, which may destroy the button. For one of 200 by 16 this is
        // (100, 8) from its corner.
        const ui::Point at = button->ScreenPosition() + ui::Point(button->Size.X / 2, button->Size.Y / 2);
        Click(at.X, at.Y);
    }
    // Draws the dialogue over the darkened scene and writes the part of the frame around it.
    void WritePicture(const std::string &name)
    {
        for (int frame = 0; frame < 20; frame++)
            engine.Draw();
        // Leaves a margin of 40 pixels at the sides and 30 above and below, so a dialogue of 200
        // by 62 gives a picture of 280 by 122.
        const ui::Point at = Current()->Position - ui::Point(40, 30);
        const ui::Point size = Current()->Size + ui::Point(80, 60);
        WritePng(FramePart(canvas->GetFrame(), at.X, at.Y, size.X, size.Y), name);
    }

    // A member and not a heap object, so it stays valid under every dialogue of the test.
    Scene scene;
};

TEST_F(DialoguesTest, AnErrorMessageWithOneLineIsTwoHundredBySixtyTwo)
{
    new ErrorMessage("Error", "Something failed", new LoggingDismiss(log));
    ASSERT_NE(Current(), &scene);
    // Centred in the frame with the halves rounded down: (1617 - 200) / 2 = 708 and (940 - 62) / 2
    // = 439.
    EXPECT_EQ(Current()->Position, ui::Point(708, 439));
    // The height is 35 + 15 + 12 = 62, where one line of text takes 12 + 3 = 15.
    EXPECT_EQ(Current()->Size, ui::Point(200, 62));
    auto *title = ComponentOf<ui::Label>(0);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->TextColour, ui::Colour(255, 64, 32, 255));
    EXPECT_EQ(title->GetText(), "Error");
    ui::Button *dismiss = Current()->OkayButton;
    ASSERT_NE(dismiss, nullptr);
    // One button has both roles, so Return and Escape give the same answer.
    EXPECT_EQ(dismiss, Current()->CancelButton);
    EXPECT_EQ(dismiss->GetText(), "Dismiss");
    EXPECT_EQ(dismiss->Position, ui::Point(0, 46));
    EXPECT_EQ(dismiss->Size, ui::Point(200, 16));
    WritePicture("error-message.png");

    // The dialogue is destroyed by this key, so title and dismiss are dangling afterwards.
    Key(27);
    EXPECT_EQ(Current(), &scene);
    EXPECT_THAT(Take(), ElementsAre("dismissed", "deleted"));

    // Return and a click on "Dismiss" answer too; a click outside does not.
    new ErrorMessage("Error", "Again", new LoggingDismiss(log));
    Click(20, 20);
    EXPECT_NE(Current(), &scene);
    Key(13);
    EXPECT_THAT(Take(), ElementsAre("dismissed", "deleted"));
    // The callback is optional, and a dialogue without one closes in the same way.
    new ErrorMessage("Error", "Once more", nullptr);
    ClickButton(Current()->OkayButton);
    EXPECT_EQ(Current(), &scene);
}

TEST_F(DialoguesTest, ALongErrorMessageMakesTheDialogueAsTallAsItsText)
{
    // Each line ends in a newline, so the text has an empty 41st line, which counts towards the
    // height.
    std::string message;
    for (int line = 0; line < 40; line++)
        message += "Line\n";
    new ErrorMessage("Error", message, nullptr);
    // 41 lines of 12 pixels + 3, and no scroll panel.
    EXPECT_EQ(Current()->Size.Y, 35 + 41 * 12 + 3 + 12);
    // The height is 35 + 495 + 12 = 542, which puts the top at (940 - 542) / 2 = 199.
    EXPECT_EQ(Current()->Position.Y, (940 - Current()->Size.Y) / 2);
    Key(27);
}

TEST_F(DialoguesTest, AOneLineConfirmPromptAndItsButtons)
{
    new ConfirmPrompt("Confirm", "Are you sure?", new LoggingConfirm(log));
    EXPECT_EQ(Current()->Position, ui::Point(683, 437));
    // The height is 35 + 19 + 12 = 66, where 19 is the message panel around one line of text.
    EXPECT_EQ(Current()->Size, ui::Point(250, 66));
    ui::Button *cancel = Current()->CancelButton;
    ui::Button *confirm = Current()->OkayButton;
    EXPECT_EQ(cancel->GetText(), "Cancel");
    EXPECT_EQ(cancel->Position, ui::Point(0, 50));
    EXPECT_EQ(cancel->Size, ui::Point(175, 16));
    EXPECT_EQ(confirm->GetText(), "Continue");
    // The two buttons share the pixel column 174, so their borders meet as a single line: cancel
    // covers 0 to 174 and confirm 174 to 249.
    EXPECT_EQ(confirm->Position, ui::Point(174, 50));
    EXPECT_EQ(confirm->Size, ui::Point(76, 16));
    EXPECT_EQ(confirm->Appearance.TextNormal, ui::ColourGold);
    EXPECT_EQ(ComponentOf<ui::Label>(0)->TextColour, ui::ColourGold);
    auto *panel = ComponentOf<ui::ScrollPanel>(1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Size, ui::Point(242, 19));
    EXPECT_EQ(panel->InnerSize, ui::Point(242, 19));
    WritePicture("confirm-prompt.png");

    Key(13);
    EXPECT_THAT(Take(), ElementsAre("confirm 1", "deleted"));
    new ConfirmPrompt("Confirm", "Sure?", new LoggingConfirm(log));
    Key(27);
    new ConfirmPrompt("Confirm", "Sure?", "Do it", new LoggingConfirm(log));
    // The constructor that takes its own caption makes a dialogue 15 pixels taller for a one-line
    // message, 81 against 66.
    EXPECT_EQ(Current()->Size, ui::Point(250, 81));
    EXPECT_EQ(Current()->OkayButton->GetText(), "Do it");
    ClickButton(Current()->CancelButton);
    new ConfirmPrompt("Confirm", "Sure?", new LoggingConfirm(log));
    ClickButton(Current()->OkayButton);
    // Three answers in order: Escape, the cancel button and the okay button. Each callback is
    // deleted before the next dialogue opens.
    EXPECT_THAT(Take(), ElementsAre("confirm 0", "deleted", "confirm 0", "deleted", "confirm 1", "deleted"));
    EXPECT_EQ(Current(), &scene);
}

// The limit applies to the height of the text and not to the result. Texts below 206 get 4 pixels
// more, so 205 gives 209, which is taller than the 206 that every longer text gets.
TEST_F(DialoguesTest, ALongMessageKeepsThePanelAt206AndScrolls)
{
    EXPECT_EQ(dialogue::MessagePanelHeight(15), 19);
    EXPECT_EQ(dialogue::MessagePanelHeight(203), 207);
    EXPECT_EQ(dialogue::MessagePanelHeight(205), 209);
    EXPECT_EQ(dialogue::MessagePanelHeight(206), 206);
    EXPECT_EQ(dialogue::MessagePanelHeight(900), 206);

    std::string message;
    for (int line = 0; line < 30; line++)
        message += "A line of the message\n";
    new ConfirmPrompt("Confirm", message, nullptr);
    auto *panel = ComponentOf<ui::ScrollPanel>(1);
    EXPECT_EQ(panel->Size.Y, 206);
    // The 31 lines, counting the empty one after the last newline, need 31 * 12 + 3 + 4 = 379
    // pixels inside a panel of 206, so the rest is reached by scrolling.
    EXPECT_EQ(panel->InnerSize.Y, 31 * 12 + 3 + 4);
    EXPECT_EQ(Current()->Size.Y, 35 + 206 + 12);
    Key(27);
}

TEST_F(DialoguesTest, TheLargeInformationMessageIsAlways400By250)
{
    // One message far shorter than the panel and one far longer, to show that neither changes the
    // size.
    for (const std::string &message : {std::string("Short"), std::string(3000, 'x')})
    {
        new InformationMessage("Information", message, true);
        EXPECT_EQ(Current()->Size, ui::Point(400, 250));
        EXPECT_EQ(Current()->Position, ui::Point((1617 - 400) / 2, (940 - 250) / 2));
        // The panel comes first and the title second here, the other way round from the confirm
        // prompt, so the indices are not interchangeable.
        EXPECT_EQ(ComponentOf<ui::ScrollPanel>(0)->Size, ui::Point(392, 206));
        EXPECT_EQ(ComponentOf<ui::Label>(1)->TextColour, ui::ColourLightBlue);
        if (message == "Short")
            WritePicture("information-message.png");
        ClickButton(Current()->OkayButton);
        EXPECT_EQ(Current(), &scene);
    }
    // The small form fits a short message.
    new InformationMessage("Information", "Short", false);
    EXPECT_EQ(Current()->Size, ui::Point(200, 35 + 19 + 12));
    Key(27);
    EXPECT_EQ(Current(), &scene);
}

TEST_F(DialoguesTest, ATextPromptFocusesItsBoxAndAnswersWithTheText)
{
    new TextPrompt("Name", "Type a name", "", "placeholder", false, new LoggingText(log));
    auto *prompt = dynamic_cast<TextPrompt *>(Current());
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(Current()->FocusedComponent, prompt->TextField);
    // The box is placed below the message: 25 above it, 15 for its one line and 7 between them.
    EXPECT_EQ(prompt->TextField->Position, ui::Point(4, 25 + 15 + 7));
    EXPECT_EQ(Current()->Size, ui::Point(200, 84));
    // The box already has the focus, so the keys reach it without a click.
    for (char c : std::string("Bob"))
        Key(c);
    WritePicture("text-prompt.png");
    Key(13);
    EXPECT_THAT(Take(), ElementsAre("text 1 Bob", "deleted"));

    new TextPrompt("Name", "Type a name", "kept", "", false, new LoggingText(log));
    Key(27);
    new TextPrompt("Name", "Type a name", "also", "", true, new LoggingText(log));
    // Passing true makes the prompt 100 pixels wider and 45 taller.
    EXPECT_EQ(Current()->Size, ui::Point(300, 84 + 45));
    ClickButton(Current()->CancelButton);
    // A cancelled prompt still hands over its text, so a callback has to look at the result before
    // it uses the text.
    EXPECT_THAT(Take(), ElementsAre("text 0 kept", "deleted", "text 0 also", "deleted"));
}

// Unlike the error message, this one also closes on a click outside. Only the button that copies
// the id leaves it open.
TEST_F(DialoguesTest, TheSaveIdMessageCopiesItsIdAndClosesOnEverything)
{
    // Emptied first, so an id left by an earlier run can't make the check below succeed.
    PushClipboard("");
    new SaveIDMessage(1234567);
    // Not centred: that would be (686, 425) for this size, and the dialogue sits 8 pixels further
    // left and 20 higher.
    EXPECT_EQ(Current()->Position, ui::Point(678, 405));
    EXPECT_EQ(Current()->Size, ui::Point(244, 90));
    ui::CopyTextButton *idButton = nullptr;
    ui::Label *hint = nullptr;
    for (int i = 0; i < Current()->GetComponentCount(); i++)
    {
        // Found by its type, so the test does not depend on the order of the components.
        if (auto *button = dynamic_cast<ui::CopyTextButton *>(Current()->GetComponent(i)))
            idButton = button;
    }
    ASSERT_NE(idButton, nullptr);
    hint = idButton->companionLabel;
    EXPECT_EQ(hint->GetText(), "Click the box below to copy the save id");
    EXPECT_EQ(idButton->GetText(), "1234567");
    WritePicture("save-id-message.png");
    ClickButton(idButton);
    EXPECT_EQ(PullClipboard(), "1234567");
    // The click changes the label tied to the button, while the caption of the button is what goes
    // to the clipboard.
    EXPECT_EQ(hint->GetText(), "Copied!");
    EXPECT_NE(Current(), &scene);

    ClickButton(Current()->OkayButton);
    EXPECT_EQ(Current(), &scene);
    new SaveIDMessage(1);
    Key(27);
    EXPECT_EQ(Current(), &scene);
    new SaveIDMessage(2);
    Key(13);
    EXPECT_EQ(Current(), &scene);
    new SaveIDMessage(-3);
    Click(10, 10); // outside
    EXPECT_EQ(Current(), &scene);
}

// The prompt leaves the engine before it calls back, so a dialogue shown by the callback is
// stacked on the scene and not on the closing prompt.
TEST_F(DialoguesTest, ACallbackThatShowsADialogueLandsItOverTheRestoredWindow)
{
    class ShowsAnError : public ConfirmDialogueCallback
    {
    public:
        void ConfirmCallback(int result) override { new ErrorMessage("Next", "Shown by the callback", nullptr); }
    };
    new ConfirmPrompt("Confirm", "Then an error", new ShowsAnError());
    Key(13);
    ASSERT_NE(dynamic_cast<ErrorMessage *>(Current()), nullptr);
    // One entry means that the prompt is no longer in the stack. It is asserted because top() on
    // an empty stack is undefined.
    ASSERT_EQ(engine.WindowStack.size(), 1u);
    EXPECT_EQ(engine.WindowStack.top(), &scene);
    Key(27);
    EXPECT_EQ(Current(), &scene);
    EXPECT_TRUE(engine.WindowStack.empty());
}

// Going outwards from the corner there is the grey outline, one black pixel and then the scene,
// checked at two opposite corners.
TEST_F(DialoguesTest, TheFrameBlacksOnePixelBeyondItsOutline)
{
    new ErrorMessage("Error", "Framed", nullptr);
    engine.Draw();
    const ui::Point at = Current()->Position;
    const ui::Point size = Current()->Size;
    EXPECT_EQ(At(at.X, at.Y), PixRGB(200, 200, 200));
    EXPECT_EQ(At(at.X + size.X - 1, at.Y + size.Y - 1), PixRGB(200, 200, 200));
    EXPECT_EQ(At(at.X - 1, at.Y - 1), 0u);
    // Position plus size is already one pixel past the last column and row, for this dialogue
    // (908, 501).
    EXPECT_EQ(At(at.X + size.X, at.Y + size.Y), 0u);
    EXPECT_NE(At(at.X - 2, at.Y - 2), 0u) << "the darkened scene";
    EXPECT_NE(At(at.X + size.X + 1, at.Y + size.Y + 1), 0u);
    Key(27);
}
} // namespace
