// The blocking dialogues run the real main loop nested, in this process's SDL window:
// the user's answer is queued as SDL events (keys, pointer moves and clicks, the
// desktop's close request) before the call, and the loop takes them as it would from X.
// Google Test comes before Xlib, whose None macro would clash with it.
#include "BlockingDialogueFixture.h"

#include "ui/dialogues/ConfirmPrompt.h"
#include "ui/dialogues/ErrorMessage.h"
#include "ui/dialogues/TextPrompt.h"

namespace
{
TEST_F(BlockingDialogues, AConfirmPromptIsTrueOnlyForItsButtonOrReturn)
{
    PushKey(SDLK_RETURN, 13);
    EXPECT_TRUE(ConfirmPrompt::Blocking("Confirm", "Return confirms", "Yes"));
    EXPECT_EQ(engine.CurrentWindow, &base);

    PushClick(PromptX + 174 + 38, PromptRow);
    EXPECT_TRUE(ConfirmPrompt::Blocking("Confirm", "The button confirms", "Yes"));

    PushClick(PromptX + 80, PromptRow);
    EXPECT_FALSE(ConfirmPrompt::Blocking("Confirm", "Cancel does not", "Yes"));

    PushKey(SDLK_ESCAPE, 27);
    EXPECT_FALSE(ConfirmPrompt::Blocking("Confirm", "Escape does not", "Yes"));
    EXPECT_EQ(engine.CurrentWindow, &base);
    EXPECT_TRUE(engine.Running);
}

TEST_F(BlockingDialogues, ATextPromptGivesTheTypedTextOrNothing)
{
    PushText("typed");
    PushKey(SDLK_RETURN, 13);
    EXPECT_EQ(TextPrompt::Blocking("Name", "Type it", "", "", false), "typed");

    PushText(" more");
    PushKey(SDLK_ESCAPE, 27);
    EXPECT_EQ(TextPrompt::Blocking("Name", "Escape gives nothing", "kept", "", false), "");

    // "Okay" is the right half of the last row of the 200 by 84 prompt.
    PushClick((1617 - 200) / 2 + 150, (940 - 84) / 2 + 84 - 8);
    EXPECT_EQ(TextPrompt::Blocking("Name", "Okay gives the text", "initial", "", false), "initial");
    EXPECT_EQ(engine.CurrentWindow, &base);
}

TEST_F(BlockingDialogues, ATextPromptsAnswerTellsACancelFromAnEmptyText)
{
    PushKey(SDLK_RETURN, 13);
    EXPECT_EQ(TextPrompt::BlockingAnswer("Name", "Okay on an empty box", "", "", false), std::string());

    PushKey(SDLK_ESCAPE, 27);
    EXPECT_EQ(TextPrompt::BlockingAnswer("Name", "Escape", "kept", "", false), std::nullopt);

    // "Cancel" is the left half of the last row of the 200 by 84 prompt.
    PushClick((1617 - 200) / 2 + 50, (940 - 84) / 2 + 84 - 8);
    EXPECT_EQ(TextPrompt::BlockingAnswer("Name", "Cancel", "kept", "", false), std::nullopt);

    engine.FastQuit = false;
    PushDesktopClose();
    EXPECT_EQ(TextPrompt::BlockingAnswer("Name", "Closed from the desktop", "kept", "", false), std::nullopt);
    EXPECT_EQ(engine.CurrentWindow, &base);
}

TEST_F(BlockingDialogues, AnErrorMessageReturnsOnceDismissed)
{
    PushKey(SDLK_ESCAPE, 27);
    ErrorMessage::Blocking("Error", "Escape dismisses");
    EXPECT_EQ(engine.CurrentWindow, &base);

    // "Dismiss" is the last row of the 200 by 62 message.
    PushClick((1617 - 200) / 2 + 100, (940 - 62) / 2 + 62 - 8);
    ErrorMessage::Blocking("Error", "A click dismisses");
    EXPECT_EQ(engine.CurrentWindow, &base);
}

TEST_F(BlockingDialogues, ADesktopCloseWithoutFastQuitCancelsAndDeletesThePrompt)
{
    engine.FastQuit = false;
    PushDesktopClose();
    EXPECT_FALSE(ConfirmPrompt::Blocking("Confirm", "Closed from the desktop", "Yes"));
    EXPECT_EQ(engine.CurrentWindow, &base);
    EXPECT_TRUE(engine.WindowStack.empty());
    EXPECT_TRUE(engine.Running) << "the window beneath stays";

    PushDesktopClose();
    EXPECT_EQ(TextPrompt::Blocking("Name", "Closed too", "text", "", false), "");
}

TEST_F(BlockingDialogues, AQuitWithoutAnAnswerGivesTheInitialAnswer)
{
    PushDesktopClose(); // with fast quit: the engine stops
    EXPECT_FALSE(ConfirmPrompt::Blocking("Confirm", "Never answered", "Yes"));
    EXPECT_FALSE(engine.Running);
    // The unanswered prompt is still the current window; the test takes it down.
    ui::Window *prompt = engine.CurrentWindow;
    ASSERT_NE(prompt, &base);
    engine.CloseWindow();
    delete prompt;

    engine.Start(WINDOWW, WINDOWH);
    PushDesktopClose();
    EXPECT_EQ(TextPrompt::Blocking("Name", "Never answered", "text", "", false), "");
    prompt = engine.CurrentWindow;
    engine.CloseWindow();
    delete prompt;
}
} // namespace
