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
    // The window's rectangle of the frame as a picture.
    void Write(const std::string &name, int width, int height)
    {
        Draw();
        WritePng(FramePart(canvas->GetFrame(), WindowX, WindowY, width, height), name);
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
    Write("buttons.png", 470, 100);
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
    Write("checkboxes.png", 220, 95);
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
    Write("labels.png", 220, 100);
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
    Write("context-menu.png", 220, 90);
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
    Write("scroll-panel.png", 220, 170);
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
    Write("textboxes.png", 220, 136);
}
} // namespace
