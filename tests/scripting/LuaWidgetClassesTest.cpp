// The seven script classes and the `interface` table: construction in every form, the
// defaults, the instance metatable, the argument types each method takes, and widgets
// added to and removed from the game window.
#include <gmock/gmock.h>

#include <cstdio>

#include "scripting/LuaButton.h"
#include "scripting/LuaWidgetFixture.h"
#include "ui/Button.h"

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

TEST_F(LuaWidgetTest, TheThreeCallingFormsMakeTheSameButton)
{
    // The colon passes the class as a hidden first argument, so the second and third forms are the
    // same call. Calling the class itself must give the same result without it.
    for (const char *made : {"Button(10, 10, 60, 20, 'Hi')", "Button:new(10, 10, 60, 20, 'Hi')",
                             "Button.new(Button, 10, 10, 60, 20, 'Hi')"})
    {
        Script(std::string("b = ") + made);
        EXPECT_EQ(Value("b:position()"), "10, 10") << made;
        EXPECT_EQ(Value("b:size()"), "60, 20") << made;
        EXPECT_EQ(Value("b:text()"), "Hi") << made;
    }
    // The first of the bare arguments is dropped, so the caption lands on the height.
    EXPECT_THAT(Error("Button.new(10, 10, 60, 20, 'Hi')"), HasSubstr("bad argument #4"));
    // Once the first 10 is dropped, 10, 60, 20 and 'Hi' remain, which puts 'Hi' fourth, where the
    // height must be a number.
    EXPECT_THAT(Error("Button.new(10, 10, 60, 20, 'Hi')"), HasSubstr("number expected, got string"));
    // With no class to construct from, new returns no values and raises no error.
    EXPECT_EQ(Value("select('#', Button.new())"), "0");
}

TEST_F(LuaWidgetTest, EveryClassHasItsDefaults)
{
    // The brackets make an empty text visible in the result. A call that gives two values, such as
    // size, stands last in its list, because Lua cuts any earlier call to one value. A window
    // starts at (1, 1), where the widgets start at (0, 0).
    ExpectResults({
        {"return Button():position()", "0, 0"},
        {"return Button():size()", "10, 10"},
        {"return '[' .. Button():text() .. ']', Button():visible(), Button():enabled()", "[], true, true"},
        {"return '[' .. Checkbox():text() .. ']', Checkbox():checked(), Checkbox():size()",
         "[], false, 10, 10"},
        {"return '[' .. Label():text() .. ']', Label():position()", "[], 0, 0"},
        {"return ProgressBar():progress(), '[' .. ProgressBar():status() .. ']'", "0, []"},
        {"return Slider():value(), Slider():steps()", "0, 10"},
        {"return '[' .. Textbox():text() .. ']', Textbox():readonly()", "[], false"},
        {"return Window():position()", "1, 1"},
        {"return Window():size()", "10, 10"},
        {"return Textbox(1, 2, 30, 40, 'typed', 'hint'):text()", "typed"},
        {"return ProgressBar(0, 0, 50, 10, 30, 'loading'):status()", "loading"},
        {"return Slider(0, 0, 50, 10, 4):steps()", "4"},
    });
}

TEST_F(LuaWidgetTest, InstancesShowTheirClassAndWrapper)
{
    // b has to be a global, since Global looks the wrapper up by that name.
    Script("b = Button()");
    char address[32];
    // The address printed by tostring is that of the script's wrapper object, not of the toolkit
    // button inside it. %p requires a void pointer, hence the cast.
    std::snprintf(address, sizeof address, "%p", static_cast<void *>(Global<LuaButton>("b")));
    EXPECT_EQ(Value("tostring(b)"), std::string("Button (") + address + ")");
    EXPECT_THAT(Value("tostring(Window())"), MatchesRegex("Window \\(0x[0-9a-f]+\\)"));
    // The class table is itself the metatable of its instances, so b.text and Button.text are one
    // function. The count of 4 covers addComponent, removeComponent, showWindow and closeWindow; a
    // new entry in the table has to be counted here.
    ExpectResults({
        {"return getmetatable(b) == Button", "true"},
        {"return getmetatable(Slider()) == Slider", "true"},
        {"return b.text == Button.text, type(Button.new)", "true, function"},
        {"return Label == Button", "false"},
        {"return interface == ui, type(ui.showWindow), type(ui.closeWindow)", "true, function, function"},
        {"local n = 0 for _ in pairs(interface) do n = n + 1 end return n", "4"},
    });
    // A method of one class refuses an instance of another.
    EXPECT_THAT(Error("Button.text(Label(), 'x')"), HasSubstr("Button expected, got userdata"));
}

TEST_F(LuaWidgetTest, MethodsTakeTheArgumentTypesTheyName)
{
    // Lua words an error in the first argument after the instance as "calling 'text' on
    // bad self (...)", so only the inner text is compared.
    const LineAndText refused[] = {
        {"Button():text(5)", "string expected, got number"},
        {"Button():text()", ""},
        {"Button():visible(1)", "boolean expected, got number"},
        {"Button():enabled('yes')", "boolean expected, got string"},
        {"Button():position('1', 2)", "number expected, got string"},
        {"Button():position(1)", "number expected, got no value"},
        {"Button():size(20, true)", "number expected, got boolean"},
        {"Button():action()", "function expected, got no value"},
        {"Button():action(5)", "function expected, got number"},
        {"Slider():onValueChanged({})", "function expected, got table"},
        {"Textbox():onTextChanged()", "function expected, got no value"},
        {"Textbox():readonly(0)", "boolean expected, got number"},
        {"Label():text({})", "string expected, got table"},
        {"Checkbox():text(true)", "string expected, got boolean"},
        {"ProgressBar():status({})", "string expected, got table"},
        {"Textbox():text(nil)", "string expected, got nil"},
        {"Window():position('5', 5)", "number expected, got string"},
        {"Window():onKeyPress(1)", "function expected, got number"},
        {"Button('x')", "number expected, got string"},
        {"Label(0, 0, 10, 10, {})", "string expected, got table"},
        {"Window(1, 1, 'wide')", "number expected, got string"},
        {"ui.addComponent({})", "Component expected, got table"},
        {"ui.removeComponent(Window())", "Component expected, got userdata"},
        {"ui.showWindow(Button())", "Window expected, got userdata"},
        {"ui.closeWindow()", "Window expected, got no value"},
        {"Window():addComponent(5)", "Component expected, got number"},
    };
    // Not every line in the table must fail: an empty text marks a call that is valid, because a
    // method without arguments is a getter.
    for (const LineAndText &c : refused)
    {
        // rfind with start 0 only matches at the beginning, so this asks whether the text starts
        // with "no error".
        if (*c.text)
            EXPECT_THAT(Error(c.line), HasSubstr(c.text)) << c.line;
        else
            EXPECT_EQ(Error(c.line).rfind("no error", 0), 0u) << c.line << " is a getter";
    }

    // Only Button insists on a real string; the other captions take a number as its text. checked
    // goes by Lua truth, so 1 is true and nil is false. Positions round ties to even: 2.5 gives 2
    // and 3.5 gives 4. A slider's value is held between 0 and its steps, and lowering the steps to
    // 5 pulls a value of 8 down to 5. Progress is capped at 100, but -1 is kept. action(nil)
    // clears the callback, whereas action() without an argument is an error.
    ExpectResults({
        {"local c = Checkbox() c:text(5) return c:text()", "5"},
        {"local l = Label() l:text(12.5) return l:text()", "12.5"},
        {"local t = Textbox() t:text(7) return t:text()", "7"},
        {"local p = ProgressBar() p:status(3) return p:status()", "3"},
        {"local c = Checkbox() c:checked(1) return c:checked()", "true"},
        {"local c = Checkbox() c:checked(true) c:checked(nil) return c:checked()", "false"},
        {"local b = Button() b:position(2.5, 3.5) return b:position()", "2, 4"},
        {"local b = Button() b:visible(false) b:enabled(false) return b:visible(), b:enabled()",
         "false, false"},
        {"local s = Slider(0, 0, 100, 10, 10) s:value(99) return s:value()", "10"},
        {"local s = Slider(0, 0, 100, 10, 10) s:value(-4) return s:value()", "0"},
        {"local s = Slider(0, 0, 100, 10, 10) s:value(8) s:steps(5) return s:value(), s:steps()", "5, 5"},
        {"local s = Slider() s:value('x') return s:value()", "0"},
        {"local p = ProgressBar() p:progress(150) return p:progress()", "100"},
        {"local p = ProgressBar() p:progress(-1) return p:progress()", "-1"},
        {"local t = Textbox() t:readonly(true) return t:readonly()", "true"},
        {"local b = Button() b:action(print) b:action(nil) return 'cleared'", "cleared"},
        {"local w = Window() w:position(30, 40) w:size(200, 100) local x, y = w:position() return x, y, "
         "w:size()",
         "30, 40, 200, 100"},
    });
}

TEST_F(LuaWidgetTest, ASettersResultIsNothing)
{
    // select('#') counts the values returned, so this tells returning nothing from returning nil,
    // which plain text would not show as clearly.
    EXPECT_EQ(Value("select('#', Button():text('x'))"), "0");
    EXPECT_EQ(Value("select('#', Button():action(print))"), "0");
    EXPECT_EQ(Value("select('#', Window():position(5, 5))"), "0");
}

TEST_F(LuaWidgetTest, TheSizeOfAWidgetLaysItsTextOutAgain)
{
    Script("b = Button(0, 0, 40, 20, 'Hi')");
    ui::Button *button = Global<LuaButton>("b")->button;
    // Set by hand so that a false afterwards can only come from the size call.
    button->LayoutValid = true;
    Script("b:size(80, 20)");
    EXPECT_FALSE(button->LayoutValid);
    // The new size must reach the toolkit's button itself, not just the script's wrapper.
    EXPECT_EQ(button->Size, ui::Point(80, 20));
}

TEST_F(LuaWidgetTest, WindowPositionsAndSizesAreChecked)
{
    // The setters raise and name the refused pair. One bad coordinate is enough: 5 is fine in
    // '5,-1', and 50 in both sizes. The smallest size is 10 each way.
    ExpectErrors({
        {"Window():position(0, 5)", "Invalid position: '0,5'"},
        {"Window():position(5, -1)", "Invalid position: '5,-1'"},
        {"Window():size(9, 50)", "Invalid size: '9,50'"},
        {"Window():size(50, 3)", "Invalid size: '50,3'"},
    });
    // The constructor corrects where the setters raise: 0, -2 and -5 become 1, and sizes below 10
    // become 10. A position of -1 is kept here, although the setter refuses it. In the last row
    // 0.6 is rounded to 1 before the check, so it passes.
    ExpectResults({
        {"local w = Window(0, -5, 3, 3) local x, y = w:position() return x, y, w:size()", "1, 1, 10, 10"},
        {"local w = Window(-1, -1, 200, 100) local x, y = w:position() return x, y, w:size()",
         "-1, -1, 200, 100"},
        {"local w = Window(-2, 7, 10, 9) local x, y = w:position() return x, y, w:size()", "1, 7, 10, 10"},
        {"local w = Window(30, 40) w:position(0.6, 1) return w:position()", "1, 1"},
    });
}

TEST_F(LuaWidgetTest, AWidgetJoinsTheGameWindowOnce)
{
    Script("b = Button(100, 100, 60, 20, 'Hi') ui.addComponent(b) ui.addComponent(b)");
    // The second add of the same button changes nothing, so it counts once.
    EXPECT_EQ(ScriptComponentsOnGame(), 1);
    ui::Component *component = Global<LuaButton>("b")->component;
    EXPECT_EQ(component->ParentWindow, GameWindow());

    // Another window refuses it while the game window holds it.
    Script("w = Window(10, 10, 200, 200) w:addComponent(b)");
    // The refusal is silent: the script line runs through, and the button keeps its first parent.
    EXPECT_EQ(component->ParentWindow, GameWindow());

    Script("ui.removeComponent(b) ui.removeComponent(b)");
    EXPECT_EQ(ScriptComponentsOnGame(), 0);
    // The parent is cleared on removal, and that is what lets another window take the button. The
    // second removal finds nothing to do.
    EXPECT_EQ(component->ParentWindow, nullptr);
    // Taken off, it is free to go elsewhere, and back.
    Script("w:addComponent(b)");
    EXPECT_NE(component->ParentWindow, nullptr);
    Script("ui.removeComponent(b)"); // not the game window's: nothing happens
    // Asking the game window to remove the button must not detach it from the script window that
    // holds it.
    EXPECT_NE(component->ParentWindow, nullptr);
    // The order matters: w has to give the button up before the game window accepts it.
    Script("w:removeComponent(b) ui.addComponent(b)");
    EXPECT_EQ(ScriptComponentsOnGame(), 1);

    // Every widget class can be added.
    Script("for _, c in ipairs({Label(), Textbox(), Checkbox(), Slider(), ProgressBar()}) do "
           "ui.addComponent(c) end");
    // The button from before and the five new widgets make 6.
    EXPECT_EQ(ScriptComponentsOnGame(), 6);
}

TEST_F(LuaWidgetTest, WithoutAGameWindowNothingIsAdded)
{
    // Without a window, adding and removing must pass quietly, with no error and no use of the
    // null pointer.
    lua->SetWindow(nullptr);
    Script("b = Button() ui.addComponent(b) ui.removeComponent(b)");
    // The window is put back before counting, and so that the rest of the fixture finds it again.
    lua->SetWindow(GameWindow());
    EXPECT_EQ(ScriptComponentsOnGame(), 0);
    // The button got no parent from the ignored add, so it is still free to join a window later.
    EXPECT_EQ(Global<LuaButton>("b")->component->ParentWindow, nullptr);
}
