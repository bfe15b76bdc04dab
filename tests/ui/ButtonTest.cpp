// Push, toggle and icon buttons and check boxes driven through the engine, read back
// from the frame.
#include <gtest/gtest.h>

#include "graphics/Canvas.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/WidgetFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Logs every callback with the toggle state it sees.
class LoggingAction : public ui::ButtonAction
{
public:
    explicit LoggingAction(EventLog &log) : log(log) {}
    void ActionCallback(ui::Button *button) override
    {
        log.push_back(button->GetToggleState() ? "action(on)" : "action(off)");
    }
    void AltActionCallback(ui::Button *) override { log.push_back("alt"); }
    void MouseEnterCallback(ui::Button *) override { log.push_back("enter"); }

private:
    EventLog &log;
};

class CheckboxLog : public ui::CheckboxAction
{
public:
    explicit CheckboxLog(EventLog &log) : log(log) {}
    void ActionCallback(ui::Checkbox *box) override { log.push_back(box->CheckState ? "on" : "off"); }

private:
    EventLog &log;
};

class ToolTipWindow : public ui::Window
{
public:
    using ui::Window::Window;
    void ToolTip(ui::Point position, std::string text) override
    {
        tips.push_back(std::to_string(position.X) + "," + std::to_string(position.Y) + ":" + text);
    }
    EventLog tips;
};

// A 80 by 20 button at (20, 30) of the window, that is (120, 130) on the frame.
class PushButtonTest : public WidgetTest
{
protected:
    ui::Button *AddButton(const std::string &caption = "OK")
    {
        auto *button = Add(new ui::Button({20, 30}, {80, 20}, caption, ""));
        button->SetAction(new LoggingAction(log));
        return button;
    }
    static constexpr int X = WindowX + 20;
    static constexpr int Y = WindowY + 30;
};

TEST_F(PushButtonTest, APressReleasedOutsideCallsNothingAndDrawsNormal)
{
    ui::Button *button = AddButton();
    Press(X + 10, Y + 10);
    EXPECT_TRUE(button->Pressed);
    Draw();
    EXPECT_EQ(Rgb(X + 2, Y + 2), std::make_tuple(255, 255, 255)); // active background

    MoveTo(X + 200, Y + 10);
    Release(X + 200, Y + 10);
    EXPECT_FALSE(button->Pressed);
    Draw();
    EXPECT_EQ(Rgb(X + 2, Y + 2), std::make_tuple(0, 0, 0)); // normal background
    EXPECT_EQ(Rgb(X, Y), std::make_tuple(200, 200, 200));   // normal border
    EXPECT_THAT(Take(), ElementsAre("enter"));

    // A release over the button after the press had left does nothing either.
    Press(X + 10, Y + 10);
    MoveTo(X + 200, Y + 10);
    Release(X + 10, Y + 10);
    EXPECT_THAT(Take(), ElementsAre("enter", "enter"));
}

TEST_F(PushButtonTest, AToggleFlipsBeforeItsActionAndSetTogglableClearsIt)
{
    ui::Button *button = AddButton();
    button->SetTogglable(true);
    Click(X + 10, Y + 10);
    Click(X + 10, Y + 10);
    Click(X + 10, Y + 10);
    EXPECT_THAT(Take(), ElementsAre("enter", "action(on)", "action(off)", "action(on)"));
    MoveTo(X + 300, Y);
    Draw();
    EXPECT_EQ(Rgb(X + 2, Y + 2), std::make_tuple(255, 255, 255)); // toggled on: active
    button->SetTogglable(true);
    EXPECT_FALSE(button->GetToggleState());
    Draw();
    EXPECT_EQ(Rgb(X + 2, Y + 2), std::make_tuple(0, 0, 0));
}

TEST_F(PushButtonTest, ADisabledButtonTakesNoPressAndDrawsItsIconAtAlpha180)
{
    ui::Button *button = AddButton("");
    button->SetIcon(1);
    button->Enabled = false;
    Press(X + 10, Y + 10);
    EXPECT_FALSE(button->Pressed);
    Release(X + 10, Y + 10);
    button->PerformAction();
    button->PerformAltAction();
    EXPECT_THAT(Take(), IsEmpty());

    Draw();
    const int iconX = X + button->IconPosition.X;
    const int iconY = Y + button->IconPosition.Y - 1; // icon 1 draws its glyph a row higher
    // A full-coverage pixel: white at 180 over the disabled background (10, 10, 10).
    EXPECT_EQ(MaxRed(iconX, iconY, 12, 10), (255 * 180 + 10 * 75) >> 8);

    button->Enabled = true;
    Draw();
    EXPECT_EQ(MaxRed(iconX, iconY, 12, 10), 255);
    button->PerformAction();
    EXPECT_THAT(Take(), ElementsAre("action(off)"));
}

TEST_F(PushButtonTest, ATooWideCaptionIsCutUnderX58AndEndsInDots)
{
    // Twenty 5-pixel letters are 99 pixels; the boundary nearest x = 58 is after 12.
    ui::Button *button = AddButton(std::string(20, 'a'));
    EXPECT_EQ(button->DisplayText, std::string(12, 'a') + "...");
    EXPECT_EQ(Canvas::CharIndexAtX(std::string(20, 'a'), 58), 12);

    // With an icon the cut is at x = 42; a caption that fits stays whole.
    button->SetIcon(3);
    EXPECT_EQ(button->DisplayText, std::string(Canvas::CharIndexAtX(std::string(20, 'a'), 42), 'a') + "...");
    button->SetIcon(0);
    button->SetText("Short");
    EXPECT_EQ(button->DisplayText, "Short");
}

TEST_F(PushButtonTest, IconsAreInvertedOnTheLightActiveBackgroundOnly)
{
    ui::Button *button = AddButton("");
    button->SetIcon(1);
    const int iconX = X + button->IconPosition.X;
    const int iconY = Y + button->IconPosition.Y - 1;

    Press(X + 10, Y + 10); // active background (255, 255, 255): 1530 > 544
    Draw();
    EXPECT_EQ(MinRed(iconX, iconY, 12, 10), 0) << "black glyph";

    Release(X + 10, Y + 10); // hover background (20, 20, 20): 120
    Draw();
    EXPECT_EQ(MaxRed(iconX, iconY, 12, 10), 255) << "white glyph";
}

TEST_F(PushButtonTest, ARightClickCallsTheAltActionEvenAfterLeavingAndComingBack)
{
    ui::Button *button = AddButton();
    Press(X + 10, Y + 10, 3);
    EXPECT_TRUE(button->AltPressed);
    MoveTo(X + 200, Y + 10);
    MoveTo(X + 10, Y + 10);
    Release(X + 10, Y + 10, 3);
    EXPECT_THAT(Take(), ElementsAre("enter", "enter", "alt"));
    EXPECT_FALSE(button->AltPressed);
    // The middle button does nothing.
    Click(X + 10, Y + 10, 2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PushButtonTest, EachBorderSideAloneDrawsOnlyItsLine)
{
    struct Case
    {
        const char *side;
        int top, right, bottom, left;
    };
    const Case cases[] = {{"top", 1, 0, 0, 0}, {"right", 0, 1, 0, 0}, {"bottom", 0, 0, 1, 0}, {"left", 0, 0, 0, 1}};
    for (const Case &c : cases)
    {
        if (window->GetComponentCount() > 0)
            window->RemoveComponentAt(0);
        Ticks(1); // the removal stopped the loops until the next tick
        ui::Button *button = AddButton();
        button->Appearance.BorderSideTop = c.top;
        button->Appearance.BorderSideRight = c.right;
        button->Appearance.BorderSideBottom = c.bottom;
        button->Appearance.BorderSideLeft = c.left;
        Draw();
        // The middle pixel of each edge: border colour only on the chosen side.
        const auto border = std::make_tuple(200, 200, 200);
        EXPECT_EQ(Rgb(X + 40, Y) == border, c.top == 1) << c.side;
        EXPECT_EQ(Rgb(X + 79, Y + 10) == border, c.right == 1) << c.side;
        EXPECT_EQ(Rgb(X + 40, Y + 19) == border, c.bottom == 1) << c.side;
        EXPECT_EQ(Rgb(X, Y + 10) == border, c.left == 1) << c.side;
    }
}

TEST_F(PushButtonTest, HoveringAsksTheWindowForTheToolTip)
{
    ToolTipWindow tipWindow({0, 0}, {400, 300});
    engine.ShowWindow(&tipWindow);
    auto *button = new ui::Button({10, 20}, {50, 16}, "Tip", "Does a thing");
    tipWindow.AddComponent(button);
    MoveTo(30, 25);
    Ticks(2);
    button->Enabled = false;
    Ticks(1);
    EXPECT_THAT(tipWindow.tips, ElementsAre("10,20:Does a thing", "10,20:Does a thing"));
    engine.CloseWindow();
}

TEST_F(PushButtonTest, ACheckboxFlipsOnEveryButtonAndDrawsWhite)
{
    auto *box = Add(new ui::Checkbox({20, 30}, {100, 16}, "Check", ""));
    box->SetAction(new CheckboxLog(log));
    Click(X + 5, Y + 5, 1);
    Click(X + 5, Y + 5, 3);
    Click(X + 5, Y + 5, 2);
    EXPECT_THAT(Take(), ElementsAre("on", "off", "on"));

    Draw();
    // The check mark, then the hover fill at 170 over it; the outline at 255 while hovered.
    EXPECT_EQ(Rgb(X + 7, Y + 7), std::make_tuple(254, 254, 254));
    EXPECT_EQ(Rgb(X + 2, Y + 2), std::make_tuple(255, 255, 255));
    MoveTo(X + 300, Y);
    box->CheckState = false;
    Draw();
    EXPECT_EQ(Rgb(X + 7, Y + 7), std::make_tuple(0, 0, 0));
    EXPECT_EQ(Rgb(X + 2, Y + 2), std::make_tuple(199, 199, 199)); // white at alpha 200 otherwise
}
} // namespace
