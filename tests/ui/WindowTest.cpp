// The window's routing rules: hit tests, focus, hover, the loop flags, self-deletion
// and the special keys.
#include <gtest/gtest.h>

#include "ui/Button.h"
#include "ui/ToolkitFixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace
{
// A window at (100, 50) of 300 by 200, shown, with the pointer far away.
class WindowTest : public ToolkitTest
{
protected:
    // Each test starts from the same state: the window is shown, the pointer rests far outside it
    // and the log is empty.
    void SetUp() override
    {
        ToolkitTest::SetUp();
        window = new RecordingWindow(log, "window", {100, 50}, {300, 200});
        // Connected before anything can destroy the window, because TearDown relies on this flag
        // to know whether the pointer still refers to a living window.
        window->deleted = &windowDeleted;
        engine.ShowWindow(window);
        engine.ForwardMouseMove(1500, 900);
        // Drops what showing the window and moving the pointer have logged. ElementsAre matches
        // the whole log, so a leftover event would fail the first check of a test.
        Take();
    }
    // A test may let the window destroy itself, so it is deleted here only while its flag is still
    // false. It goes before the base class tears down.
    void TearDown() override
    {
        if (!windowDeleted)
            delete window;
        ToolkitTest::TearDown();
    }

    // Positions are relative to the window, so a component at (10, 10) starts at frame (110, 60).
    // A later component lies above the earlier ones. The window owns what is added here and
    // deletes it with itself, so a test must delete a component only after taking it out.
    RecordingComponent *Add(const std::string &name, ui::Point position, ui::Point size)
    {
        auto *component = new RecordingComponent(log, name, position, size);
        window->AddComponent(component);
        return component;
    }

    // Dangling once windowDeleted is true.
    RecordingWindow *window = nullptr;
    bool windowDeleted = false;
};

// Counts into an int of the test, so the total can be read without keeping a pointer to the action
// that was handed to the button.
class PressCounter : public ui::ButtonAction
{
public:
    explicit PressCounter(int &presses) : presses(presses) {}
    void ActionCallback(ui::Button *) override { presses++; }

private:
    int &presses;
};

// Click and Unclick go to the topmost component under the pointer, in its own coordinates. Down
// and Up go to the components from top to bottom in window coordinates, and the window's hook
// comes last with frame coordinates.
TEST_F(WindowTest, APressFocusesAndClicksOnlyTheLaterOfTwoOverlappingComponents)
{
    RecordingComponent *lower = Add("lower", {10, 10}, {50, 20});
    RecordingComponent *upper = Add("upper", {30, 10}, {50, 20});
    // The point is (40, 15) in the window. The lower component spans x 10 to 60 and the upper 30
    // to 80, so both contain it, and the upper sees it at (40 - 30, 15 - 10) = (10, 5).
    engine.ForwardMouseDown(100 + 40, 50 + 15, 1);
    EXPECT_THAT(Take(), ElementsAre("upper.Click(10,5,1)", "upper.Down(40,15,1)", "lower.Down(40,15,1)",
                                    "window.MouseDown(140,65,1)"));
    EXPECT_EQ(window->FocusedComponent, upper);
    EXPECT_TRUE(upper->IsFocused());
    EXPECT_FALSE(lower->IsFocused());

    engine.ForwardMouseUp(100 + 40, 50 + 15, 1);
    EXPECT_THAT(Take(), ElementsAre("upper.Unclick(10,5,1)", "upper.Up(40,15,1)", "lower.Up(40,15,1)",
                                    "window.MouseUp(140,65,1)"));

    // A press on no component inside the window drops the focus and asks for no exit.
    engine.ForwardMouseDown(100 + 200, 50 + 100, 3);
    EXPECT_EQ(window->FocusedComponent, nullptr);
    // Both components still get Down although (200, 100) is outside each of them. Only Click
    // depends on the hit test.
    EXPECT_THAT(Take(), ElementsAre("upper.Down(200,100,3)", "lower.Down(200,100,3)", "window.MouseDown(300,150,3)"));
}

// Presses and the wheel use different hit tests. A press skips a disabled component and finds the
// one beneath, while the wheel's inside event stops at the topmost component under the pointer
// even if that one can't receive it.
TEST_F(WindowTest, ADisabledComponentOnTopPassesPressesButSwallowsTheWheel)
{
    RecordingComponent *beneath = Add("beneath", {10, 10}, {50, 20});
    RecordingComponent *disabled = Add("disabled", {10, 10}, {50, 20});
    disabled->Enabled = false;

    engine.ForwardMouseDown(100 + 20, 50 + 15, 1);
    // The disabled component gets neither Click nor the general Down, and the focus goes to the
    // one that took the press.
    EXPECT_THAT(Take(), ElementsAre("beneath.Click(10,5,1)", "beneath.Down(20,15,1)", "window.MouseDown(120,65,1)"));
    EXPECT_EQ(window->FocusedComponent, beneath);

    engine.ForwardMouseWheel(100 + 20, 50 + 15, -1);
    // There is no WheelInside for either component. The general Wheel still reaches the enabled
    // one, so a component that scrolls on Wheel alone is not held back by what covers it.
    EXPECT_THAT(Take(), ElementsAre("beneath.Wheel(10,5,-1)", "window.MouseWheel(120,65,-1)"));

    // A hidden one on top passes presses by and swallows the wheel the same way.
    disabled->Enabled = true;
    disabled->Visible = false;
    engine.ForwardMouseDown(100 + 20, 50 + 15, 1);
    EXPECT_THAT(Take(), Contains("beneath.Click(10,5,1)"));
    engine.ForwardMouseWheel(100 + 20, 50 + 15, 1);
    EXPECT_THAT(Take(), ElementsAre("beneath.Wheel(10,5,1)", "window.MouseWheel(120,65,1)"));

    // With nothing above it, the component gets the wheel inside.
    window->RemoveComponent(disabled);
    // RemoveComponent only takes the component out of the list, so the test has to free it. The
    // removal also stops the component loops, which is why a tick must run before the next wheel
    // event can reach anything.
    delete disabled;
    engine.Tick();
    Take();
    engine.ForwardMouseWheel(100 + 20, 50 + 15, 1);
    EXPECT_THAT(Take(), ElementsAre("beneath.WheelInside(10,5,1)", "beneath.Wheel(10,5,1)",
                                    "window.MouseWheel(120,65,1)"));
}

// The window covers x 100 to 400 and y 50 to 250 with both ends included, one pixel more than its
// size of 300 by 200 in each direction.
TEST_F(WindowTest, APressOutsideAsksToExitAndTheFarEdgesCountAsInside)
{
    struct Case
    {
        int x, y;
        bool outside;
    };
    // Each edge is tried on both sides: x = 400 is 100 + 300 and still inside, 401 is outside, and
    // y = 250 and 251 do the same for the bottom.
    const Case cases[] = {
        {99, 100, true},   {100, 100, false}, {400, 100, false}, {401, 100, true},
        {200, 49, true},   {200, 50, false},  {200, 250, false}, {200, 251, true},
        {1000, 800, true}, {0, 0, true},
    };
    for (const Case &c : cases)
    {
        // The same window serves all the cases, so a request to exit on a click outside must leave
        // it shown.
        engine.ForwardMouseDown(c.x, c.y, 1);
        const EventLog events = Take();
        if (c.outside)
            EXPECT_THAT(events, Contains("window.TryExit(ClickOutside)")) << c.x << "," << c.y;
        else
            EXPECT_THAT(events, Not(Contains("window.TryExit(ClickOutside)"))) << c.x << "," << c.y;
    }

    // A component reaching past the window takes the press, and no exit is asked for.
    Add("overhang", {290, 190}, {50, 50});
    // The window point (320, 220) lies beyond the 300 by 200 window but within the component,
    // which reaches to (340, 240). Components are therefore tested before the window's own
    // rectangle, and the local point is (320 - 290, 220 - 190) = (30, 30).
    engine.ForwardMouseDown(100 + 320, 50 + 220, 1);
    const EventLog events = Take();
    EXPECT_THAT(events, Contains("overhang.Click(30,30,1)"));
    EXPECT_THAT(events, Not(Contains("window.TryExit(ClickOutside)")));
}

// Both ways out call the same exit hook with a different reason, but only Escape also presses the
// cancel button.
TEST_F(WindowTest, ClickOutsideNeverPressesCancelButEscapeDoes)
{
    int cancels = 0;
    auto *cancel = new ui::Button({10, 170}, {60, 20}, "Cancel");
    cancel->SetAction(new PressCounter(cancels));
    window->AddComponent(cancel);
    window->CancelButton = cancel;

    engine.ForwardMouseDown(10, 10, 1);
    EXPECT_EQ(cancels, 0);
    engine.ForwardKeyPress(27, 27, false, false, false);
    EXPECT_EQ(cancels, 1);
    // Contains is used because the log still holds the events of the earlier press outside.
    EXPECT_THAT(Take(), Contains("window.TryExit(EscapeKey)"));

    // A disabled cancel button is not pressed.
    cancel->Enabled = false;
    engine.ForwardKeyPress(27, 27, false, false, false);
    EXPECT_EQ(cancels, 1);
}

// A Return press runs in three steps: the focused component's key event, the window's key hook,
// then the okay button. The first can suppress the second but not the third.
TEST_F(WindowTest, ReturnReachesTheFocusedComponentAndPressesOkayEvenUnderSkipHooks)
{
    int okays = 0;
    auto *okay = new ui::Button({200, 170}, {60, 20}, "OK");
    okay->SetAction(new PressCounter(okays));
    window->AddComponent(okay);
    window->OkayButton = okay;
    RecordingComponent *field = Add("field", {10, 10}, {100, 20});
    // A full click gives the field the focus, since keys go to the focused component and not to
    // the one under the pointer.
    engine.ForwardMouseDown(100 + 15, 50 + 15, 1);
    engine.ForwardMouseUp(100 + 15, 50 + 15, 1);
    Take();

    engine.ForwardKeyPress(13, 13, false, false, false);
    EXPECT_THAT(Take(), ElementsAre("field.KeyPress(13,13)", "window.KeyPress(13,13)", "window.TryOkay"));
    EXPECT_EQ(okays, 1);
    // Key 271 with the same character 13 presses the okay button as well.
    engine.ForwardKeyPress(271, 13, false, false, false);
    EXPECT_EQ(okays, 2);
    Take();

    // The focused component stops the dispatch: the window's key hook is skipped, but
    // Return still presses the okay button.
    field->OnKeyReaction = [](RecordingComponent &self) { self.ParentWindow->StopDispatch(); };
    engine.ForwardKeyPress(13, 13, false, false, false);
    EXPECT_THAT(Take(), ElementsAre("field.KeyPress(13,13)", "window.TryOkay"));
    EXPECT_EQ(okays, 3);

    // Key releases reach the focused component and the hook, with no special keys.
    engine.Tick();
    Take();
    engine.ForwardKeyRelease(13, 13, false, false, false);
    EXPECT_THAT(Take(), ElementsAre("field.KeyRelease(13,13)", "window.KeyRelease(13,13)"));
    EXPECT_EQ(okays, 3);

    // A disabled focused component gets no keys.
    field->Enabled = false;
    engine.ForwardKeyPress(65, 'a', false, false, false);
    // The field loses its keys as soon as it is disabled, while the window's hook still hears
    // them. The character 'a' is logged as 97.
    EXPECT_THAT(Take(), ElementsAre("window.KeyPress(65,97)"));
}

// Removing a component changes the list that the dispatcher is walking, so the removal raises a
// flag that ends the loop. The flag outlives the event and is cleared only by the next tick.
TEST_F(WindowTest, AComponentRemovedInItsClickEndsTheLoopsUntilTheNextTickHasRun)
{
    // Covers the whole window beneath the other component, so a loop that went on after the
    // removal would show up as an event of this one.
    Add("other", {0, 0}, {300, 200});
    RecordingComponent *removed = Add("removed", {10, 10}, {50, 20});
    removed->OnClickReaction = [](RecordingComponent &self) { self.ParentWindow->RemoveComponent(&self); };

    engine.ForwardMouseMove(100 + 20, 50 + 15);
    Take();
    engine.ForwardMouseDown(100 + 20, 50 + 15, 1);
    // Neither component gets Down, not even the one that was clicked, but the window's own hook
    // still runs.
    EXPECT_THAT(Take(), ElementsAre("removed.Click(10,5,1)", "window.MouseDown(120,65,1)"));
    EXPECT_EQ(window->FocusedComponent, nullptr);
    EXPECT_EQ(window->GetComponentCount(), 1);

    // Later events of the same frame reach no component; the next tick runs no hover or
    // tick loop but still its own hook, and clears the flags.
    engine.ForwardMouseUp(100 + 20, 50 + 15, 1);
    EXPECT_THAT(Take(), ElementsAre("window.MouseUp(120,65,1)"));
    engine.Tick();
    EXPECT_THAT(Take(), ElementsAre("window.Tick"));
    engine.Tick();
    EXPECT_THAT(Take(), ElementsAre("other.Hover(20,15)", "other.Tick", "window.Tick"));

    // AddComponent ignores a component that already has a window, so the parent is cleared first.
    // Once added again, the component is owned by the window and is freed with it.
    removed->SetParentWindow(nullptr);
    window->AddComponent(removed);
    EXPECT_EQ(window->GetComponentCount(), 2);
    removed->OnClickReaction = nullptr;
}

// A component can't delete itself inside its own event, because the dispatcher and its own
// reaction are still using it. It leaves the window first and is then handed to the engine, which
// frees it once the dispatch is over.
TEST_F(WindowTest, AComponentLeftToTheEngineLivesUntilItsEventHasReturned)
{
    // Reports its deletion, so the test sees when the engine frees it.
    struct Mortal : RecordingComponent
    {
        using RecordingComponent::RecordingComponent;
        // Writes through the pointer without a check, so the flag must be connected before the
        // object can be deleted.
        ~Mortal() override { *deleted = true; }
        bool *deleted = nullptr;
    };
    bool deleted = false;
    auto *mortal = new Mortal(log, "mortal", {10, 10}, {50, 20});
    mortal->deleted = &deleted;
    window->AddComponent(mortal);
    bool aliveAfterRetiring = false;
    // The reaction is stored in the component itself, so freeing the component at once would
    // destroy this function while it is running.
    mortal->OnClickReaction = [&](RecordingComponent &self) {
        self.ParentWindow->RemoveComponent(&self);
        self.SetParentWindow(nullptr);
        engine.DeleteComponentAfterEvent(&self);
        engine.DeleteComponentAfterEvent(&self); // asking twice deletes once
        // Recorded here because after the dispatch the component is gone and can no longer be
        // asked.
        aliveAfterRetiring = !deleted;
        self.Position = {0, 0}; // still its own memory
    };

    engine.ForwardMouseDown(100 + 20, 50 + 15, 1);
    EXPECT_TRUE(aliveAfterRetiring);
    // The deletion happens before ForwardMouseDown returns, so from here on the mortal pointer
    // must not be used.
    EXPECT_TRUE(deleted);
    EXPECT_EQ(window->GetComponentCount(), 0);

    // Outside any dispatch it goes at once.
    bool second = false;
    auto *other = new Mortal(log, "other", {0, 0}, {5, 5});
    other->deleted = &second;
    engine.DeleteComponentAfterEvent(other);
    EXPECT_TRUE(second);
}

// RemoveComponentAt differs from RemoveComponent: it also deletes the component, unless that one
// is externally owned. The window's hover and focus pointers must be cleared with it or they would
// point at freed memory.
TEST_F(WindowTest, RemovingByIndexDeletesAndDropsFocusAndHover)
{
    RecordingComponent *first = Add("first", {0, 0}, {20, 20});
    Add("second", {40, 0}, {20, 20});
    engine.ForwardMouseMove(105, 55);
    engine.ForwardMouseDown(105, 55, 1);
    EXPECT_EQ(window->HoveredComponent, first);
    EXPECT_EQ(window->FocusedComponent, first);
    // From here on first is dangling, although the test still holds the pointer.
    window->RemoveComponentAt(0);
    EXPECT_EQ(window->HoveredComponent, nullptr);
    EXPECT_EQ(window->FocusedComponent, nullptr);
    // The flag is raised even when no loop is running.
    EXPECT_TRUE(window->StopComponentLoop);
    ASSERT_EQ(window->GetComponentCount(), 1);

    // Removing a component that is not in the list changes nothing.
    RecordingComponent stranger(log, "stranger", {0, 0}, {1, 1});
    // Lowered by hand, since the earlier removal left it raised and a second raise could not be
    // seen.
    window->StopComponentLoop = false;
    window->RemoveComponent(&stranger);
    EXPECT_FALSE(window->StopComponentLoop);
    EXPECT_EQ(window->GetComponentCount(), 1);
}

// ExternallyOwned changes who frees a component. Removal by index and the window's destructor both
// detach such a component and clear its parent instead of deleting it, which matters here because
// two of the components live on the stack.
TEST_F(WindowTest, ExternallyOwnedComponentsAreDetachedNotDeleted)
{
    struct Mortal : RecordingComponent
    {
        using RecordingComponent::RecordingComponent;
        bool *deleted = nullptr;
        ~Mortal() override { *deleted = true; }
    };
    // Declared before the components, because locals are destroyed in reverse order and the
    // destructors of the two on the stack still write to these flags at the end of the test.
    bool keptDeleted = false, ownedDeleted = false, byIndexDeleted = false;
    Mortal kept(log, "kept", {0, 0}, {10, 10});
    kept.deleted = &keptDeleted;
    kept.ExternallyOwned = true;
    Mortal byIndex(log, "byIndex", {20, 0}, {10, 10});
    byIndex.deleted = &byIndexDeleted;
    byIndex.ExternallyOwned = true;
    auto *owned = new Mortal(log, "owned", {40, 0}, {10, 10});
    owned->deleted = &ownedDeleted;

    window->AddComponent(&byIndex);
    window->RemoveComponentAt(0);
    EXPECT_FALSE(byIndexDeleted);
    EXPECT_EQ(byIndex.ParentWindow, nullptr);

    // Never shown, so the test may delete it directly. It holds one component of each kind to
    // compare what its destructor does with them.
    auto *other = new RecordingWindow(log, "other", {0, 0}, {100, 100});
    other->AddComponent(&kept);
    other->AddComponent(owned);
    delete other;
    EXPECT_FALSE(keptDeleted);
    EXPECT_EQ(kept.ParentWindow, nullptr); // free to join another window
    EXPECT_TRUE(ownedDeleted);
    window->AddComponent(&kept);
    EXPECT_EQ(kept.ParentWindow, window);
    // The window lives until TearDown but kept ends with this function, so it has to be taken out
    // here or the window would hold a pointer to a dead object.
    window->RemoveComponent(&kept);
}

// The window is only marked for deletion in the click and goes when the dispatcher ends, so the
// code still running in it stays valid.
TEST_F(WindowTest, DestroyAfterEventDeletesTheWindowAtTheEndOfTheDispatch)
{
    RecordingComponent *closer = Add("closer", {10, 10}, {50, 20});
    Add("beneath", {0, 0}, {300, 200});
    std::swap(window->Components[0], window->Components[1]); // closer on top
    // The owner is copied to a local and taken off the engine before it is marked, so the engine
    // is not left with a deleted window as its current one.
    closer->OnClickReaction = [](RecordingComponent &self) {
        ui::Window *owner = self.ParentWindow;
        owner->CloseIfActive();
        owner->DestroyAfterEvent();
    };
    engine.ForwardMouseDown(100 + 20, 50 + 15, 1);
    EXPECT_TRUE(windowDeleted);
    EXPECT_EQ(engine.CurrentWindow, nullptr);
    // The component beneath covers the whole window and yet gets nothing, and the window's own
    // hook is skipped too.
    EXPECT_THAT(Take(), ElementsAre("closer.Click(10,5,1)"));
}

// Each dispatcher checks for a pending deletion as it ends. Focus and blur leave a pending window
// alive just as drawing does.
TEST_F(WindowTest, EveryDispatcherButDrawDeletesAPendingWindow)
{
    using Dispatch = void (*)(ui::Window &);
    const Dispatch dispatches[] = {
        [](ui::Window &w) { w.DispatchTick(1); },
        [](ui::Window &w) { w.DispatchMouseMove(1, 1, 0, 0); },
        [](ui::Window &w) { w.DispatchMouseDown(1, 1, 1); },
        [](ui::Window &w) { w.DispatchMouseUp(1, 1, 1); },
        [](ui::Window &w) { w.DispatchMouseWheel(1, 1, 1); },
        [](ui::Window &w) { w.DispatchKeyPress(1, 0, false, false, false); },
        [](ui::Window &w) { w.DispatchKeyRelease(1, 0, false, false, false); },
    };
    for (Dispatch dispatch : dispatches)
    {
        // Every turn needs a new window, because the dispatcher under test deletes it.
        bool deleted = false;
        auto *pending = new RecordingWindow(log, "pending", {0, 0}, {10, 10});
        pending->deleted = &deleted;
        pending->DestroyAfterEvent();
        pending->DispatchDraw();
        pending->DispatchFocus();
        pending->DispatchBlur();
        EXPECT_FALSE(deleted);
        // The window is gone when this returns, so only the flag may be read afterwards.
        dispatch(*pending);
        EXPECT_TRUE(deleted);
    }
}

// AddComponent compares the new component with the last pointer position and sends Enter at once.
// This test leaves out all four edges, unlike the window's test for outside presses, which
// includes them.
TEST_F(WindowTest, AComponentAddedUnderThePointerEntersOnlyStrictlyInside)
{
    struct Case
    {
        int x, y;
        bool enters;
    };
    // A component at window (10, 10) of 50 by 20: frame (110, 60) to (160, 80).
    const Case cases[] = {{110, 60, false}, {111, 61, true},  {159, 79, true},
                          {160, 70, false}, {130, 80, false}, {111, 60, false}, {110, 70, false}};
    for (const Case &c : cases)
    {
        engine.ForwardMouseMove(c.x, c.y);
        Take();
        RecordingComponent *added = Add("added", {10, 10}, {50, 20});
        const EventLog events = Take();
        // At (111, 61) the component hears Enter(1, 1), the point relative to its corner at frame
        // (110, 60). At (160, 70) the pointer is on the right edge and nothing is logged.
        if (c.enters)
            EXPECT_THAT(events, ElementsAre(Event("added", "Enter", c.x - 110, c.y - 60))) << c.x << "," << c.y;
        else
            EXPECT_THAT(events, IsEmpty()) << c.x << "," << c.y;
        EXPECT_EQ(added->ParentWindow, window);
        // Deletes the component too, so each case starts with an empty window.
        window->RemoveComponentAt(window->GetComponentCount() - 1);
    }

    // A component that already has a window is not added again.
    RecordingComponent *kept = Add("kept", {0, 0}, {5, 5});
    window->AddComponent(kept);
    EXPECT_EQ(window->GetComponentCount(), 1);
}

// Every component hears Moved, in its own coordinates and with the distance moved. MovedInside,
// Enter and Leave depend on where the pointer was and is, and several components can be under it
// at once.
TEST_F(WindowTest, MovesEnterLeaveAndHoverEveryComponentUnderThePointer)
{
    RecordingComponent *lower = Add("lower", {0, 0}, {100, 100});
    RecordingComponent *upper = Add("upper", {50, 50}, {100, 100});
    engine.ForwardMouseMove(100 + 60, 50 + 60);
    Take();
    // From (60, 60) to (70, 65) in the window, so the distance is (10, 5). The upper component
    // starts at (50, 50) and sees the point as (20, 15).
    engine.ForwardMouseMove(100 + 70, 50 + 65);
    EXPECT_THAT(Take(), ElementsAre("upper.Moved(20,15,10,5)", "upper.MovedInside(20,15,10,5)",
                                    "lower.Moved(70,65,10,5)", "lower.MovedInside(70,65,10,5)",
                                    "window.MouseMove(170,115,10,5)"));
    // The loop runs top to bottom, so the lowest component under the pointer is hovered.
    EXPECT_EQ(window->HoveredComponent, lower);

    // At x = 120 the pointer has left the lower component, which ends at 100, but is still in the
    // upper one, which ends at 150.
    engine.ForwardMouseMove(100 + 120, 50 + 65);
    EXPECT_THAT(Take(), ElementsAre("upper.Moved(70,15,50,0)", "upper.MovedInside(70,15,50,0)",
                                    "lower.Moved(120,65,50,0)", "lower.Leave(120,65)",
                                    "window.MouseMove(220,115,50,0)"));
    EXPECT_EQ(window->HoveredComponent, upper);

    // Leaving everything keeps the last hovered component.
    engine.ForwardMouseMove(100 + 290, 50 + 190);
    EXPECT_THAT(Take(), ElementsAre("upper.Moved(240,140,170,125)", "upper.Leave(240,140)",
                                    "lower.Moved(290,190,170,125)", "window.MouseMove(390,240,170,125)"));
    EXPECT_EQ(window->HoveredComponent, upper);

    engine.ForwardMouseMove(100 + 10, 50 + 10);
    EXPECT_THAT(Take(), Contains("lower.Enter(10,10)"));

    // The hover of a tick goes to the topmost enabled component under the pointer only,
    // and every component is ticked, enabled or not.
    upper->Enabled = false;
    engine.ForwardMouseMove(100 + 60, 50 + 60);
    Take();
    engine.Tick();
    // Ticks run in list order, from the bottom component up, while mouse events run from the top
    // down.
    EXPECT_THAT(Take(), ElementsAre("lower.Hover(60,60)", "lower.Tick", "upper.Tick", "window.Tick"));
}

// The others are drawn in list order, then the hovered component, then the focused one, so those
// two appear above their neighbours. A hidden component is not drawn, and positions are in frame
// coordinates: c is at 100 + 40 = 140.
TEST_F(WindowTest, DrawsTheWindowFirstThenTheHoveredAndFocusedComponentsLast)
{
    RecordingComponent *a = Add("a", {0, 0}, {10, 10});
    RecordingComponent *b = Add("b", {20, 0}, {10, 10});
    RecordingComponent *c = Add("c", {40, 0}, {10, 10});
    RecordingComponent *hidden = Add("hidden", {60, 0}, {10, 10});
    hidden->Visible = false;
    // Set directly, so the order can be tested without pointer events.
    window->HoveredComponent = a;
    window->FocusedComponent = b;
    engine.Draw();
    EXPECT_THAT(Take(), ElementsAre("window.Draw", "c.Draw(140,50)", "a.Draw(100,50)", "b.Draw(120,50)"));
    EXPECT_TRUE(c->LayoutValid);

    window->FocusedComponent = a;
    engine.Draw();
    // A component that is both hovered and focused is drawn once, at the very end.
    EXPECT_THAT(Take(), ElementsAre("window.Draw", "b.Draw(120,50)", "c.Draw(140,50)", "a.Draw(100,50)"));
}
} // namespace
