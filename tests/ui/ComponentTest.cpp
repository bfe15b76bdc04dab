// The component base: text layout, screen position, focus and the appearance.
#include <gtest/gtest.h>

#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "ui/Button.h"
#include "ui/Panel.h"
#include "ui/ToolkitFixture.h"

namespace
{
// Each row lays out the same text in a fresh 100 by 20 component with default margins. The
// component sits at (5, 5), yet no expected value contains that offset, so both positions are
// relative to the component.
TEST(ComponentLayoutTest, PlacesTextAndIconByAlignmentAndMargins)
{
    int w = 0, h = 0;
    Canvas::TextSize("Ab", w, h);
    // The positions in the table are worked out from this text size. A change of font stops the
    // test here instead of failing row by row.
    ASSERT_EQ(w, 11);
    ASSERT_EQ(h, 10);

    struct Case
    {
        int icon, vertical, horizontal;
        ui::Point text, iconAt;
    };
    using A = ui::Appearance;
    // Row one by the default margins (4 left and right, 1 top and bottom): x = 4 + (100 - 8 - 10)
    // / 2 = 45 and y = 1 + (20 - 2 - 7) / 2 = 6. With an icon the text starts 15 pixels right of
    // it: 38 and 53 when centred, 4 and 19 at the left. Alignments 7 and 9 in the last row place
    // nothing, so both positions are zero.
    const Case cases[] = {
        {0, A::AlignMiddle, A::AlignCentre, {45, 6}, {0, 0}},
        {3, A::AlignMiddle, A::AlignCentre, {53, 6}, {38, 5}},
        {0, A::AlignTop, A::AlignCentre, {45, 3}, {0, 0}},
        {0, A::AlignBottom, A::AlignRight, {86, 12}, {0, 0}},
        {0, A::AlignMiddle, A::AlignLeft, {4, 6}, {0, 0}},
        {3, A::AlignTop, A::AlignLeft, {19, 3}, {4, 2}},
        {0, 7, 9, {0, 0}, {0, 0}},
    };
    for (const Case &c : cases)
    {
        ui::Component component({5, 5}, {100, 20});
        component.Appearance.Icon = c.icon;
        component.Appearance.VerticalAlign = c.vertical;
        component.Appearance.HorizontalAlign = c.horizontal;
        component.LayoutText("Ab");
        EXPECT_EQ(component.TextPosition, c.text) << c.icon << " " << c.vertical << " " << c.horizontal;
        EXPECT_EQ(component.IconPosition, c.iconAt) << c.icon << " " << c.vertical << " " << c.horizontal;
        // The measured size is the same in every row, even where the alignment values place
        // nothing.
        EXPECT_EQ(component.TextSize, ui::Point(11, 10));
        // LayoutText alone does not mark the layout valid; Draw does, as the screen position test
        // below shows.
        EXPECT_FALSE(component.LayoutValid);
    }
}

// Only y can show the rounding: -5 / 2 is -2 in C++, while rounding down would give -3 and y = -2.
// The -14 in x divides evenly.
TEST(ComponentLayoutTest, NarrowComponentsTruncateTowardZero)
{
    ui::Component component({0, 0}, {4, 4});
    component.LayoutText("Ab");
    // x = 4 + (4 − 8 − 10) / 2 = 4 − 7; y = 1 + (4 − 2 − 7) / 2 = 1 − 2.
    EXPECT_EQ(component.TextPosition, ui::Point(-3, -1));
}

TEST(AppearanceTest, DefaultsInFieldOrder)
{
    const ui::Appearance a;
    EXPECT_EQ(a.GetTexture(), nullptr);
    EXPECT_EQ(a.VerticalAlign, ui::Appearance::AlignMiddle);
    EXPECT_EQ(a.HorizontalAlign, ui::Appearance::AlignCentre);
    EXPECT_EQ(a.BackgroundHover, ui::Colour(20, 20, 20, 255));
    EXPECT_EQ(a.BackgroundNormal, ui::Colour(0, 0, 0, 255));
    EXPECT_EQ(a.BackgroundActive, ui::Colour(255, 255, 255, 255));
    EXPECT_EQ(a.BackgroundDisabled, ui::Colour(10, 10, 10, 255));
    EXPECT_EQ(a.TextHover, ui::Colour(255, 255, 255, 255));
    EXPECT_EQ(a.TextNormal, ui::Colour(255, 255, 255, 255));
    EXPECT_EQ(a.TextActive, ui::Colour(0, 0, 0, 255));
    EXPECT_EQ(a.TextDisabled, ui::Colour(100, 100, 100, 255));
    EXPECT_EQ(a.BorderHover, ui::Colour(255, 255, 255, 255));
    EXPECT_EQ(a.BorderNormal, ui::Colour(200, 200, 200, 255));
    EXPECT_EQ(a.BorderActive, ui::Colour(235, 235, 235, 255));
    EXPECT_EQ(a.BorderDisabled, ui::Colour(100, 100, 100, 255));
    // These two lines fix the place of FavouriteColour in memory, directly between BorderActive
    // and BorderDisabled. Moving it, or putting a field on either side of it, fails here.
    EXPECT_EQ(&a.BorderActive + 1, &a.FavouriteColour);
    EXPECT_EQ(&a.FavouriteColour + 1, &a.BorderDisabled);
    EXPECT_EQ(a.MarginTop, 1);
    EXPECT_EQ(a.MarginRight, 4);
    EXPECT_EQ(a.MarginBottom, 1);
    EXPECT_EQ(a.MarginLeft, 4);
    EXPECT_EQ(a.BorderSideTop + a.BorderSideRight + a.BorderSideBottom + a.BorderSideLeft, 4);
    EXPECT_EQ(a.Icon, 0);
}

TEST(AppearanceTest, KeepsItsOwnCopyOfTheTexture)
{
    ImageBuffer image(2, 1);
    image.Buffer[0] = 0x123456;
    ui::Appearance a;
    a.SetTexture(&image);
    ASSERT_NE(a.GetTexture(), nullptr);
    EXPECT_NE(a.GetTexture(), &image);
    // Changing the source after SetTexture proves that the pixels were copied, not just the image
    // object's address.
    image.Buffer[0] = 0;
    EXPECT_EQ(a.GetTexture()->Buffer[0], 0x123456u);

    // The copy needs a texture of its own, because the original drops its texture below while the
    // copy's is still read.
    ui::Appearance copy = a;
    ASSERT_NE(copy.GetTexture(), nullptr);
    EXPECT_NE(copy.GetTexture(), a.GetTexture());
    a.SetTexture(nullptr);
    EXPECT_EQ(a.GetTexture(), nullptr);
    EXPECT_EQ(copy.GetTexture()->Width, 2);
    // Self-assignment must keep the pixels. An operator that released its old texture before
    // copying would read what it had just freed.
    copy = copy;
    EXPECT_EQ(copy.GetTexture()->Buffer[0], 0x123456u);
}

// Adds nothing to ToolkitTest but a suite name; the tests that need an engine and a canvas use it,
// while the layout and appearance tests above do without.
class ComponentTest : public ToolkitTest
{
};

TEST_F(ComponentTest, ScreenPositionFocusAndCanvasComeFromTheWindowAndEngine)
{
    // Without a window the position itself is the screen position, focus is false, and the canvas
    // is still found.
    ui::Component loose({7, 8}, {10, 10});
    EXPECT_EQ(loose.ScreenPosition(), ui::Point(7, 8));
    EXPECT_FALSE(loose.IsFocused());
    EXPECT_EQ(loose.GetCanvas(), canvas);

    ui::Window window({100, 200}, {300, 300});
    auto *component = new ui::Component({7, 8}, {10, 10});
    window.AddComponent(component);
    // The window's position plus the component's: 100 + 7 and 200 + 8.
    EXPECT_EQ(component->ScreenPosition(), ui::Point(107, 208));
    EXPECT_FALSE(component->IsFocused());
    window.FocusComponent(component);
    EXPECT_TRUE(component->IsFocused());
    EXPECT_EQ(window.GetCanvas(), canvas);

    // Draw brings the layout up to date and marks it valid; InvalidateLayout clears the mark
    // again.
    component->Draw(component->ScreenPosition());
    EXPECT_TRUE(component->LayoutValid);
    component->InvalidateLayout();
    EXPECT_FALSE(component->LayoutValid);

    ui::Component empty;
    EXPECT_EQ(empty.Position, ui::Point(0, 0));
    // Declared after the window and so destroyed before it, which keeps its ParentWindow pointer
    // good for its whole life.
    ui::Component owned(&window);
    EXPECT_EQ(owned.ParentWindow, &window);
    EXPECT_EQ(owned.Size, ui::Point(0, 0));
    EXPECT_TRUE(owned.Enabled && owned.Visible);
}

TEST_F(ComponentTest, SetParentPanelTakesTheComponentOutOfItsWindow)
{
    ui::Window window({0, 0}, {100, 100});
    auto *component = new ui::Component({0, 0}, {10, 10});
    window.AddComponent(component);
    ui::Panel panel({0, 0}, {50, 50});
    component->SetParentPanel(&panel);
    // The window must let go of the component when the panel takes it. The panel is declared later
    // and destroyed first, so an entry left in the window would point to a deleted component.
    EXPECT_EQ(window.GetComponentCount(), 0);
    EXPECT_EQ(component->ParentPanel, &panel);
    ASSERT_EQ(panel.GetChildCount(), 1);
    EXPECT_EQ(panel.GetChild(0), component); // the panel owns it now
}

TEST(ButtonTest, ShortensAWideCaptionAndPerformsOnlyWhenEnabled)
{
    struct Counter : ui::ButtonAction
    {
        int presses = 0, altPresses = 0;
        void ActionCallback(ui::Button *) override { presses++; }
        void AltActionCallback(ui::Button *) override { altPresses++; }
    };
    const std::string caption = "A caption far too wide for the button";
    ui::Button button({0, 0}, {80, 16}, caption);
    // The cut is taken at x = 58, the button's width less 22, and computed through Canvas so that
    // the test does not depend on letter widths. GetText still returns the whole caption.
    const int cut = Canvas::CharIndexAtX(caption, 80 - 22);
    EXPECT_EQ(button.DisplayText, caption.substr(0, size_t(cut)) + "...");
    EXPECT_EQ(button.GetText(), caption);
    button.SetText("OK");
    EXPECT_EQ(button.DisplayText, "OK");

    auto *counter = new Counter;
    // The button keeps the action from here on; the test only reads the counts through its pointer
    // while the button is alive.
    button.SetAction(counter);
    button.PerformAction();
    button.PerformAltAction();
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(counter->altPresses, 1);
    // Disabling stops both actions even when they are called directly, so the counts stay at 1.
    button.Enabled = false;
    button.PerformAction();
    button.PerformAltAction();
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(counter->altPresses, 1);

    // The order matters: SetTogglable clears the toggle state, so a button that should start
    // switched on needs SetToggleState after it.
    button.SetToggleState(true);
    button.SetTogglable(true);
    EXPECT_TRUE(button.GetTogglable());
    EXPECT_FALSE(button.GetToggleState());
}
} // namespace
