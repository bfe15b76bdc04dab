// Context menus: placement, disabled items, choosing, item edits; the copy-text button.
#include <gtest/gtest.h>

#include "graphics/ImageBuffer.h"
#include "ui/Button.h"
#include "ui/ContextMenu.h"
#include "ui/CopyTextButton.h"
#include "ui/Label.h"
#include "ui/WidgetFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// A component that logs the items chosen from its menu.
class MenuSource : public ui::Component
{
public:
    MenuSource(EventLog &log) : ui::Component({10, 10}, {50, 20}), log(log) {}
    // Receives the ID of the chosen item, not its place in the list.
    void OnContextMenuItem(int item) override { log.push_back("item " + std::to_string(item)); }

private:
    EventLog &log;
};

// A menu that logs the window hooks that the rest of a choosing event would reach.
class LoggingMenu : public ui::ContextMenu
{
public:
    LoggingMenu(ui::Component *source, EventLog &log) : ui::ContextMenu(source), log(log) {}
    // Replaces the window's hook and only logs, so an entry shows that a release travelled on to
    // the menu window after its buttons had seen it.
    void OnMouseUp(int x, int y, int button) override { log.push_back("menu.MouseUp"); }

private:
    EventLog &log;
};

class ContextMenuTest : public WidgetTest
{
protected:
    // The base set-up comes first because Add needs its window. The source must exist before the
    // menu, which takes it in its constructor; the source is then pointed back at the menu.
    void SetUp() override
    {
        WidgetTest::SetUp();
        source = Add(new MenuSource(log));
        menu = new LoggingMenu(source, log);
        source->Menu = menu;
        menu->AddItem(ui::ContextMenuItem(7, "First", true));
        // The one disabled item, placed in the middle so that the tests can click it between two
        // enabled ones.
        menu->AddItem(ui::ContextMenuItem(8, "Second", false));
        menu->AddItem(ui::ContextMenuItem(9, "Third", true));
    }
    // Lists the items as "ID text" in menu order, so that one comparison covers identity, text and
    // order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const ui::ContextMenuItem &item : menu->items)
            texts.push_back(std::to_string(item.ID) + " " + item.Text);
        return texts;
    }

    MenuSource *source = nullptr;
    LoggingMenu *menu = nullptr;
};

TEST_F(ContextMenuTest, KeepsInsideTheScreenNearTheBottomRightCorner)
{
    menu->Show(1550, 930);
    // Near the corner the menu opens up and to the left of the point, by its own size: 1550 - 100
    // = 1450 and 930 - 47 = 883.
    EXPECT_EQ(menu->Position, ui::Point(1450, 883));
    // The third button starts at 1 + 2 * 15 = 31 and is 16 high, which gives the height of 47.
    EXPECT_EQ(menu->Size, ui::Point(100, 47));
    EXPECT_EQ(engine.CurrentWindow, menu);
    engine.CloseWindow();

    menu->Show(10, 20);
    EXPECT_EQ(menu->Position, ui::Point(10, 20));
    // Buttons 98 by 16 at a pitch of 15, rebuilt by each showing.
    ASSERT_EQ(menu->buttons.size(), 3u);
    // Three and not six after the second showing: the old buttons are gone before new ones are
    // made.
    EXPECT_EQ(menu->GetComponentCount(), 3);
    EXPECT_EQ(menu->buttons[2]->Position, ui::Point(1, 31));
    EXPECT_EQ(menu->buttons[2]->Size, ui::Point(98, 16));
    EXPECT_EQ(menu->buttons[1]->GetText(), "Second");
}

TEST_F(ContextMenuTest, ADisabledItemDrawsDisabledAndIgnoresClicks)
{
    menu->Show(200, 200);
    Ticks(1);
    Draw();
    // The sums read as menu top, one pixel of frame, one pitch of 15 for the second button, then 3
    // pixels into it.
    EXPECT_EQ(Rgb(200 + 5, 200 + 1 + 15 + 3), std::make_tuple(10, 10, 10)); // BackgroundDisabled
    EXPECT_EQ(Rgb(200 + 5, 200 + 1 + 3), std::make_tuple(0, 0, 0));         // BackgroundNormal
    EXPECT_EQ(Rgb(200, 200 + 20), std::make_tuple(0, 0, 0)); // the frame in BackgroundNormal
    Click(200 + 50, 200 + 1 + 15 + 8);
    EXPECT_EQ(engine.CurrentWindow, menu);
    // The click chose nothing, so the menu stays open and the release goes on to the window hook.
    // No "item 8" is logged.
    EXPECT_THAT(Take(), ElementsAre("menu.MouseUp"));
}

TEST_F(ContextMenuTest, ChoosingClosesReachesTheSourceAndStopsTheEvent)
{
    menu->Show(200, 200);
    Ticks(1);
    // The third button: 1 pixel of frame, two pitches of 15, then 8 down to its middle.
    Click(200 + 50, 200 + 1 + 30 + 8);
    EXPECT_EQ(engine.CurrentWindow, window);
    // The missing "menu.MouseUp" is the point: once an item is chosen, the rest of the release
    // must not reach the closed menu.
    EXPECT_THAT(Take(), ElementsAre("item 9"));
    // Shown again, a press outside closes it without a choice; Escape does not.
    menu->Show(200, 200);
    Ticks(1);
    Type(27);
    EXPECT_EQ(engine.CurrentWindow, menu);
    // The press alone closes the menu; no release is sent.
    Press(100, 100);
    EXPECT_EQ(engine.CurrentWindow, window);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ContextMenuTest, RemoveAndSetTextTouchOnlyTheFirstItemWithTheID)
{
    // An unknown ID is ignored by both calls.
    menu->RemoveItem(42);
    menu->SetItemText(42, "none");
    EXPECT_THAT(Texts(), ElementsAre("7 First", "8 Second", "9 Third"));
    // IDs may repeat. AddItem appends without looking for an equal one, and later edits stop at
    // the first match.
    menu->AddItem(ui::ContextMenuItem(7, "Again", true));
    menu->SetItemText(7, "Renamed");
    EXPECT_THAT(Texts(), ElementsAre("7 Renamed", "8 Second", "9 Third", "7 Again"));
    menu->RemoveItem(7);
    EXPECT_THAT(Texts(), ElementsAre("8 Second", "9 Third", "7 Again"));
}

TEST_F(ContextMenuTest, TheMenuCopiesTheSourcesLookWithoutItsTexture)
{
    ImageBuffer texture(2, 2);
    source->Appearance.SetTexture(&texture);
    source->Appearance.BackgroundNormal = ui::Colour(1, 2, 3, 255);
    // Built only after the source was changed, because the menu takes over the look in its
    // constructor; it is never shown here.
    ui::ContextMenu copy(source);
    EXPECT_EQ(copy.Appearance.GetTexture(), nullptr);
    EXPECT_EQ(copy.Appearance.BackgroundNormal, ui::Colour(1, 2, 3, 255));
}

// Uses WidgetTest's window directly, without the source and menu of the tests above.
class CopyTextButtonTest : public WidgetTest
{
};

TEST_F(CopyTextButtonTest, ACopyTextButtonCopiesOnAnyButtonAndSaysCopied)
{
    for (int mouseButton : {1, 2, 3})
    {
        auto *label = Add(new ui::Label({10, 60}, {200, 16}, "Click to copy"));
        auto *button = Add(new ui::CopyTextButton({10, 80}, {60, 18}, "12345", label));
        EXPECT_EQ(button->Appearance.TextNormal, ui::Colour(150, 150, 150, 255));
        EXPECT_EQ(button->Appearance.BackgroundActive, ui::Colour(0, 0, 0, 255));
        // The pointer is over the button (y from 80 to 97) and not over the label above it, yet
        // the label is what brightens.
        MoveTo(WindowX + 20, WindowY + 85);
        EXPECT_EQ(label->TextColour, ui::Colour(230, 230, 230, 255));
        Click(WindowX + 20, WindowY + 85, mouseButton);
        EXPECT_EQ(Clipboard(), "12345") << mouseButton;
        EXPECT_EQ(label->GetText(), "Copied!");
        const ui::Colour copied(180, 230, 180, 255);
        EXPECT_EQ(button->Appearance.TextNormal, copied);
        EXPECT_EQ(button->Appearance.TextHover, copied);
        EXPECT_EQ(button->Appearance.BorderNormal, copied);
        EXPECT_EQ(button->Appearance.BorderHover, copied);
        MoveTo(WindowX + 300, WindowY + 300);
        EXPECT_EQ(label->TextColour, ui::Colour(150, 150, 150, 255));
        EXPECT_EQ(button->Appearance.TextNormal, copied) << "kept";
        // The button goes first: it was given the label, and taking the higher index first leaves
        // the other index unchanged.
        window->RemoveComponentAt(1);
        window->RemoveComponentAt(0);
        // Empties the clipboard, or the next round would find "12345" left over from this one and
        // pass without a copy.
        PushClipboard("");
        // Removing components stops the loops until the next tick, so tick before the next round
        // moves the mouse.
        Ticks(1);
    }
}
} // namespace
