// Pictures of the widgets for a person to look at, written to the build folder.
#include <gtest/gtest.h>

#include "graphics/PictureFiles.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/ContextMenu.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"
#include "ui/WidgetFixture.h"

namespace
{
class WidgetPicturesTest : public WidgetTest
{
protected:
    // The window's rectangle of the frame as a picture, written and returned for a look at
    // its pixels (window coordinates).
    ImageBuffer Write(const std::string &name, int width, int height)
    {
        Draw();
        ImageBuffer picture = FramePart(canvas->GetFrame(), WindowX, WindowY, width, height);
        WritePng(picture, name);
        return picture;
    }
};

TEST_F(WidgetPicturesTest, Buttons)
{
    const char *states[] = {"Normal", "Hover", "Pressed", "Toggled", "Disabled"};
    for (int icon = 0; icon < 2; icon++)
        for (int i = 0; i < 5; i++)
        {
            auto *button = Add(new ui::Button({10 + 90 * i, 10 + 30 * icon}, {80, 20}, states[i], ""));
            if (icon)
                button->SetIcon(3);
            button->MouseInside = i == 1;
            button->Pressed = i == 2;
            button->SetTogglable(i == 3);
            button->SetToggleState(i == 3);
            button->Enabled = i != 4;
        }
    Add(new ui::Button({10, 70}, {80, 20}, "A caption far too long to fit", ""));
    const ImageBuffer picture = Write("buttons.png", 470, 100);
    // The frames of the normal, hovered and disabled looks.
    EXPECT_EQ(RgbAt(picture, 10, 10), 0xC8C8C8u);
    EXPECT_EQ(RgbAt(picture, 100, 10), 0xFFFFFFu);
    EXPECT_EQ(RgbAt(picture, 370, 10), 0x646464u);
    // The grounds: hovered dark grey, pressed and toggled white; the captions over them.
    EXPECT_EQ(RgbAt(picture, 102, 12), 0x141414u);
    EXPECT_EQ(RgbAt(picture, 192, 12), 0xFFFFFFu);
    EXPECT_EQ(RgbAt(picture, 282, 12), 0xFFFFFFu);
    EXPECT_GT(CountColour(picture, 0xFFFFFF, 12, 12, 76, 16), 10) << "the normal caption";
    EXPECT_GT(CountColour(picture, 0x000000, 192, 12, 76, 16), 10) << "the pressed caption";
    // The long caption is cut at the frame.
    EXPECT_GT(CountOther(picture, 0, 12, 72, 76, 16), 10);
    EXPECT_EQ(CountOther(picture, 0, 91, 70, 100, 20), 0);
}

TEST_F(WidgetPicturesTest, Checkboxes)
{
    for (int i = 0; i < 4; i++)
    {
        auto *box = Add(new ui::Checkbox({10, 10 + 20 * i}, {150, 16}, i % 2 ? "Checked" : "Unchecked", ""));
        box->CheckState = i % 2 == 1;
        box->MouseInside = i >= 2;
    }
    auto *icon = Add(new ui::Checkbox({170, 10}, {40, 16}, "", ""));
    icon->SetIcon(11);
    const ImageBuffer picture = Write("checkboxes.png", 220, 95);
    // Inside: empty, a white square when checked, a grey one when hovered; a white frame
    // when hovered, a dimmer one otherwise; each has its caption.
    const Pixel insides[] = {0x000000, 0xFFFFFF, 0xA9A9A9, 0xFEFEFE};
    for (int i = 0; i < 4; i++)
    {
        const int y = 10 + 20 * i;
        EXPECT_EQ(RgbAt(picture, 17, y + 7), insides[i]) << i;
        EXPECT_EQ(RgbAt(picture, 12, y + 2), i >= 2 ? 0xFFFFFFu : 0xC7C7C7u) << i;
        EXPECT_GT(CountOther(picture, 0, 28, y + 2, 100, 12), 10) << i;
    }
    EXPECT_GT(CountOther(picture, 0, 170, 10, 40, 16), 10) << "the icon";
}

TEST_F(WidgetPicturesTest, Labels)
{
    auto *wrapped = Add(new ui::Label({10, 10}, {200, -1},
                                      "A wrapped label: this text is long enough to run over several lines of "
                                      "the label, and part of it is selected."));
    wrapped->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    wrapped->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    wrapped->SetMultiline(true);
    window->FocusComponent(wrapped);
    wrapped->SelectionAnchor = 20;
    wrapped->SelectionCursor = 70;
    wrapped->UpdateSelection();

    auto *shown = Add(new ui::Label({10, 80}, {200, 16}, "secret"));
    shown->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    shown->SetShownText("A shown text in place of the text");
    shown->TextColour = ui::Colour(140, 140, 255, 255);
    const ImageBuffer picture = Write("labels.png", 220, 100);
    // Several lines of white text, the selected part on white; the shown text in its colour.
    EXPECT_GT(CountColour(picture, 0xFFFFFF, 10, 10, 200, 12), 20);
    EXPECT_GT(CountColour(picture, 0xFFFFFF, 10, 40, 200, 12), 20);
    EXPECT_GT(CountColour(picture, 0xFFFFFF, 10, 10, 200, 60), 600) << "the selection's ground";
    EXPECT_GT(CountColour(picture, 0x8C8CFF, 10, 80, 200, 16), 20);
}

TEST_F(WidgetPicturesTest, ContextMenu)
{
    auto *label = Add(new ui::Label({10, 10}, {200, 16}, "Right-clicked label"));
    label->Menu->AddItem(ui::ContextMenuItem(1, "Disabled item", false));
    label->Menu->AddItem(ui::ContextMenuItem(2, "Another", true));
    Draw();
    label->Menu->Show(WindowX + 60, WindowY + 25);
    MoveTo(WindowX + 80, WindowY + 60);
    Ticks(1);
    const ImageBuffer picture = Write("context-menu.png", 220, 90);
    // The menu's grey ground below the label, with both items' texts on it.
    EXPECT_GT(CountColour(picture, 0x646464, 60, 25, 100, 40), 200);
    EXPECT_GT(CountOther(picture, 0x646464, 62, 27, 96, 12), 10);
    EXPECT_GT(CountOther(picture, 0x000000, 10, 10, 200, 14), 10) << "the label";
}

TEST_F(WidgetPicturesTest, ScrollPanel)
{
    auto *panel = Add(new ui::ScrollPanel({10, 10}, {200, 150}));
    for (int i = 0; i < 30; i++)
    {
        auto *line = new ui::Label({4, 4 + 16 * i}, {180, 16}, "Line " + std::to_string(i + 1) + " of the list");
        line->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
        panel->AddChild(line);
    }
    panel->InnerSize = ui::Point(200, 4 + 16 * 30);
    panel->SetScrollPosition(160);
    MoveTo(WindowX + 100, WindowY + 50);
    Ticks(6);
    const ImageBuffer picture = Write("scroll-panel.png", 220, 170);
    // Lines of text in the panel, none outside it, and the scroll bar's thumb below the top.
    EXPECT_GT(CountOther(picture, 0, 14, 14, 150, 140), 200);
    EXPECT_EQ(CountOther(picture, 0, 0, 161, 220, 9), 0);
    EXPECT_GT(CountColour(picture, 0xFFFFFF, 200, 10, 10, 150), 0) << "the thumb";
}
TEST_F(WidgetPicturesTest, Textboxes)
{
    auto *focused = Add(new ui::Textbox({10, 10}, {200, 16}, "Focused, part selected", ""));
    focused->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    focused->SetText("Focused, part selected");
    window->FocusComponent(focused);
    focused->SelectionAnchor = 9;
    focused->SelectionCursor = 13;
    focused->UpdateSelection();

    auto *empty = Add(new ui::Textbox({10, 32}, {200, 16}, "", "A placeholder"));
    empty->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    empty->SetText("");

    auto *masked = Add(new ui::Textbox({10, 54}, {200, 16}, "", ""));
    masked->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    masked->SetMasked(true);
    masked->SetText("password");

    auto *multi = Add(new ui::Textbox({10, 76}, {200, 50}, "", ""));
    multi->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
    multi->Appearance.VerticalAlign = ui::Appearance::AlignTop;
    multi->SetMultiline(true);
    multi->SetText("A multi-line box wraps its text at the width of the box, word by word.");
    const ImageBuffer picture = Write("textboxes.png", 220, 136);
    // The focused box has a white frame, the others grey ones.
    EXPECT_EQ(RgbAt(picture, 10, 10), 0xFFFFFFu);
    EXPECT_EQ(RgbAt(picture, 10, 32), 0xA0A0A0u);
    EXPECT_EQ(RgbAt(picture, 10, 54), 0xA0A0A0u);
    // Texts in each: the placeholder dimmed, the masked one, two lines in the tall box.
    for (int y : {10, 32, 54, 76, 88})
        EXPECT_GT(CountOther(picture, 0, 12, y + 2, 150, 11), 10) << y;
    EXPECT_EQ(CountColour(picture, 0xFFFFFF, 12, 34, 150, 11), 0) << "the placeholder is dimmed";
}
} // namespace
