// The property tool and its window on a real controller: the value parsing table, the
// window's keys, preferences and errors, and what strokes, rectangles and fills write.
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "GameControllerFixture.h"
#include "graphics/PictureFiles.h"
#include "screens/game/EllipseBrush.h"
#include "screens/game/PropertyTool.h"
#include "screens/game/PropertyWindow.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Button.h"
#include "ui/DropDown.h"
#include "ui/KeyCodes.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/dialogues/ErrorMessage.h"

namespace
{
// A miss records a test failure and returns a value-initialised property, so the caller carries on
// instead of reading past the list.
ParticleProperty PropertyNamed(const std::string &name)
{
    for (const ParticleProperty &property : Particle::GetPropertyList())
        if (property.Name == name)
            return property;
    ADD_FAILURE() << name;
    return {};
}

// The position in the list serves both as the drop-down's option value and as the stored
// "Prop.Type" preference. A miss gives -1 without a failure of its own.
int PropertyIndex(const std::string &name)
{
    const auto list = Particle::GetPropertyList();
    for (int i = 0; i < int(list.size()); i++)
        if (list[i].Name == name)
            return i;
    return -1;
}
} // namespace

class PropertyToolTest : public GameControllerTest
{
protected:
    // Dialogues centre themselves on the engine's screen.
    void SetUp() override
    {
        Engine().SetSize(WINDOWW, WINDOWH);
        GameControllerTest::SetUp();
    }
    // Runs in the reverse order of SetUp: the controller and its windows go first, while the
    // engine still has a size.
    void TearDown() override
    {
        GameControllerTest::TearDown();
        Engine().SetSize(0, 0);
    }
    // The cast is unchecked, so this identifier must go on naming a PropertyTool.
    PropertyTool &Tool() { return *static_cast<PropertyTool *>(ToolNamed("DEFAULT_UI_PROPERTY")); }

    // Gives null when the tool put no property window on top. The check is an EXPECT because
    // gtest's ASSERT macros return without a value and cannot be used in a function that returns
    // one.
    PropertyWindow *Open()
    {
        Tool().OpenWindow(&Sim());
        auto *window = dynamic_cast<PropertyWindow *>(Engine().CurrentWindow);
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Chooses the property and value through the window and presses OK.
    void Apply(const std::string &name, const std::string &text)
    {
        // The key goes to whichever window is current, so afterwards either the game view or an
        // error message is on top. Callers tell success from failure by looking at CurrentWindow.
        PropertyWindow *window = Open();
        window->property->SelectByValue(PropertyIndex(name));
        window->textField->SetText(text);
        Press(KeyReturn);
    }
    // Joins the label texts in component order with a "|" after each one, so a test can match
    // neighbouring labels, such as a message's title and text, with a single search.
    static std::string WindowTexts(ui::Window *window)
    {
        std::string texts;
        for (ui::Component *component : window->Components)
            if (auto *label = dynamic_cast<ui::Label *>(component))
                texts += label->GetText() + "|";
        return texts;
    }
};

TEST_F(PropertyToolTest, ParsesValuesByKind)
{
    // Finds the first disabled element by number. Zero doubles as "none found", which is why the
    // scan starts at 1 and the assertion rejects 0.
    int disabled = 0;
    for (int t = 1; t < PT_NUM && !disabled; t++)
        if (!Sim().elements[t].Enabled)
            disabled = t;
    ASSERT_NE(disabled, 0);

    struct Case
    {
        const char *property;
        std::string text;
        const char *error;
        double result; // read by the property's kind
    };
    // Hexadecimal works with either prefix: 0x1F and #1F are 16 + 15 = 31. A bare "0x" reads as 0,
    // but a bare "#" is an error. Temperatures convert to kelvin: 25C is 25 + 273.15 = 298.15, and
    // 77F is (77 - 32) * 5 / 9 = 25C, the same value. On vx the C is just trailing text and is
    // dropped, as in "12abc". The number 300 is refused for type but accepted for ctype and life,
    // and element names work for type and ctype but not for tmp.
    const Case cases[] = {
        {"tmp", "0x1F", "", 31},
        {"dcolour", "0x1F", "", 31},
        {"type", "0x1F", "", 31},
        {"tmp", "#1F", "", 31},
        {"dcolour", "#1F", "", 31},
        {"type", "#1F", "", 31},
        {"tmp", "0x", "", 0},
        {"tmp", "#", "Invalid value provided", 0},
        {"type", "dust", "", PT_DUST},
        {"tmp", "dust", "Invalid value provided", 0},
        {"ctype", "NONE", "", 0},
        {"type", "300", "Invalid particle type", 0},
        {"type", std::to_string(disabled), "Invalid particle type", 0},
        {"ctype", "300", "", 300},
        {"life", "300", "", 300},
        {"temp", "25C", "", 298.15},
        {"temp", "77F", "", 298.15},
        {"temp", "300K", "", 300},
        {"vx", "25C", "", 25},
        {"tmp", "12abc", "", 12},
        {"tmp", " 7", "", 7},
        {"tmp", "abc", "Invalid value provided", 0},
        {"flags", "abc", "Invalid value provided", 0},
        {"vy", "x1", "Invalid value provided", 0},
    };
    for (const Case &c : cases)
    {
        const ParticleProperty property = PropertyNamed(c.property);
        PropertyWindow::Value value{0};
        const std::string error = PropertyWindow::ParseValue(property, c.text, Sim(), value);
        EXPECT_EQ(error, c.error) << c.property << " " << c.text;
        // A refused text has no value worth comparing.
        if (!error.empty())
            continue;
        // The property's kind decides which member of the value is meaningful. The default branch
        // takes the remaining kinds, all read as a signed integer.
        switch (property.Type)
        {
        case PropertyKindFloat:
            // Floats near 298 lie about 3e-5 apart, so 298.15 cannot be held exactly but falls
            // well within this tolerance.
            EXPECT_NEAR(value.Float, c.result, 1e-4) << c.property << " " << c.text;
            break;
        case PropertyKindUInteger:
            EXPECT_EQ(value.UInteger, unsigned(c.result)) << c.property << " " << c.text;
            break;
        default:
            EXPECT_EQ(value.Integer, int(c.result)) << c.property << " " << c.text;
        }
    }
}

TEST_F(PropertyToolTest, WindowLayoutReadsThePreferences)
{
    // Both preferences must be set before the window opens, because the test expects the opened
    // window to show them already.
    Client::Instance().SetPref("Prop.Type", PropertyIndex("tmp2"));
    Client::Instance().SetPref("Prop.Value", "42");
    PropertyWindow *window = Open();
    EXPECT_EQ(window->Size, ui::Point(200, 87));
    EXPECT_EQ(window->property->GetOption().first, "tmp2");
    EXPECT_EQ(window->textField->GetText(), "42");
    EXPECT_TRUE(window->IsFocused(window->textField));
    ASSERT_NE(window->OkayButton, nullptr);
    EXPECT_EQ(window->OkayButton->GetText(), "OK");
    // With 14 options the valid indices run from 0 to 13, which the arrow key test relies on.
    EXPECT_EQ(window->property->options.size(), 14u);
    // "Edit property|" is 14 characters long, so this compares the first label and ignores those
    // after it.
    EXPECT_EQ(WindowTexts(window).substr(0, 14), "Edit property|");
}

TEST_F(PropertyToolTest, AppliedValueSetsToolAndPreferences)
{
    Apply("temp", "25C");
    EXPECT_EQ(Engine().CurrentWindow, &View());
    EXPECT_EQ(Tool().propKind, PropertyKindFloat);
    // The tool remembers a byte offset into Particle rather than a name, so the choice must match
    // the field's real place in the struct.
    EXPECT_EQ(Tool().propOffset, int(offsetof(Particle, temp)));
    EXPECT_NEAR(Tool().propValue.Float, 298.15f, 1e-4);
    // The fallback of -1 is no valid index, so a preference that was never written fails here.
    EXPECT_EQ(Client::Instance().GetPrefInteger("Prop.Type", -1), PropertyIndex("temp"));
    EXPECT_EQ(Client::Instance().GetPrefString("Prop.Value", ""), "25C");

    // The next window opens on the remembered choice.
    PropertyWindow *window = Open();
    EXPECT_EQ(window->property->GetOption().first, "temp");
    EXPECT_EQ(window->textField->GetText(), "25C");
    Press(KeyEscape);
    EXPECT_EQ(Engine().CurrentWindow, &View());
}

TEST_F(PropertyToolTest, ErrorLeavesToolAndPreferences)
{
    // A valid value first gives the tool and the preferences a known state. The refused one that
    // follows must leave all of it in place, including the remembered property.
    Apply("tmp", "7");
    Apply("type", "300");
    auto *message = dynamic_cast<ErrorMessage *>(Engine().CurrentWindow);
    ASSERT_NE(message, nullptr);
    EXPECT_NE(WindowTexts(message).find("Could not set property|Invalid particle type|"), std::string::npos);
    EXPECT_EQ(Tool().propOffset, int(offsetof(Particle, tmp)));
    EXPECT_EQ(Tool().propValue.Integer, 7);
    EXPECT_EQ(Client::Instance().GetPrefInteger("Prop.Type", -1), PropertyIndex("tmp"));
    EXPECT_EQ(Client::Instance().GetPrefString("Prop.Value", ""), "7");
    // Closing the message leads straight back to the game view, so the property window does not
    // stay open beneath it.
    Press(KeyReturn);
    EXPECT_EQ(Engine().CurrentWindow, &View());
}

TEST_F(PropertyToolTest, EmptyTextClosesWithoutChange)
{
    Apply("tmp", "");
    EXPECT_EQ(Engine().CurrentWindow, &View());
    EXPECT_FALSE(Tool().hasProperty);
    // Reading back the fallback text shows that the preference was never written, not merely
    // written as empty.
    EXPECT_EQ(Client::Instance().GetPrefString("Prop.Value", "unset"), "unset");
}

TEST_F(PropertyToolTest, UpAndDownStopAtTheEnds)
{
    PropertyWindow *window = Open();
    EXPECT_EQ(window->property->GetOption().second, 0);
    Press(KeyUp);
    EXPECT_EQ(window->property->GetOption().second, 0);
    // Two steps down from index 0 reach index 2, "ctype", and one step up gives index 1, "life".
    Press(KeyDown);
    Press(KeyDown);
    EXPECT_EQ(window->property->GetOption().first, "ctype");
    Press(KeyUp);
    EXPECT_EQ(window->property->GetOption().first, "life");
    // Jumps to the last of the 14 options, where another step down must not wrap round to 0.
    window->property->SelectByValue(13);
    Press(KeyDown);
    EXPECT_EQ(window->property->GetOption().second, 13);
    Press(KeyEscape);
}

TEST_F(PropertyToolTest, ToolChangesNothingBeforeAValue)
{
    const int i = Sim().CreatePart(-1, 100, 100, PT_DUST);
    const float temp = Sim().parts[i].temp;
    // The rectangle covers the particle at (100, 100), so an unchanged temperature means the tool
    // held back, not that it missed.
    Tool().DrawRect(&Sim(), Model().GetBrush(), ui::Point(90, 90), ui::Point(110, 110));
    EXPECT_EQ(Sim().parts[i].temp, temp);
}

TEST_F(PropertyToolTest, RectangleIgnoresBrushStampFollowsIt)
{
    // Fills an 11 by 11 block, exactly the area of a brush with radius 5: 2 * 5 + 1 = 11.
    for (int y = 100; y < 111; y++)
        for (int x = 100; x < 111; x++)
            Sim().CreatePart(-1, x, y, PT_DUST);
    Apply("tmp", "5");
    EllipseBrush brush(ui::Point(5, 5));
    // The corners are passed bottom right first, so the tool has to put them in order. Every pixel
    // must change, including those the ellipse leaves out.
    Tool().DrawRect(&Sim(), &brush, ui::Point(110, 110), ui::Point(100, 100));
    for (int y = 100; y < 111; y++)
        for (int x = 100; x < 111; x++)
            EXPECT_EQ(Sim().parts[ID(Sim().pmap[y][x])].tmp, 5) << x << "," << y;

    Apply("tmp", "9");
    Tool().Draw(&Sim(), &brush, ui::Point(105, 105));
    // The bitmap is row by row, 11 wide, with its corner at (100, 100). Pixel (103, 101) therefore
    // reads entry 1 * 11 + 3 = 14. Where the bitmap is zero the particle keeps the 5 from the
    // rectangle.
    const unsigned char *bitmap = brush.GetBitmap();
    for (int y = 100; y < 111; y++)
        for (int x = 100; x < 111; x++)
            EXPECT_EQ(Sim().parts[ID(Sim().pmap[y][x])].tmp, bitmap[(y - 100) * 11 + x - 100] ? 9 : 5)
                << x << "," << y;
}

TEST_F(PropertyToolTest, EnergyParticlesOnlyWhereThePixelHasNoOtherParticle)
{
    const int solid = Sim().CreatePart(-1, 50, 50, PT_DUST);
    // This photon starts on a free pixel and is then moved by hand. The old map entry, the new map
    // entry and the particle's own x have to change together, or the map and the particle would
    // disagree about where it is.
    const int photonOver = Sim().CreatePart(-1, 60, 50, PT_PHOT);
    const int photonAlone = Sim().CreatePart(-1, 51, 50, PT_PHOT);
    ASSERT_GE(photonOver, 0);
    ASSERT_GE(photonAlone, 0);
    // The photon passes over the solid.
    Sim().photons[50][60] = 0;
    Sim().MapPhoton(50, 50, PMAP(photonOver, PT_PHOT));
    Sim().parts[photonOver].x = 50;
    Apply("tmp2", "3");
    // Both pixels are covered: at x = 50 the solid takes the value and shields the photon above
    // it, while at x = 51 the photon is alone and takes it. No brush is needed for a rectangle.
    Tool().DrawRect(&Sim(), nullptr, ui::Point(50, 50), ui::Point(51, 50));
    EXPECT_EQ(Sim().parts[solid].tmp2, 3);
    EXPECT_NE(Sim().parts[photonOver].tmp2, 3);
    EXPECT_EQ(Sim().parts[photonAlone].tmp2, 3);
}

TEST_F(PropertyToolTest, TypeGoesThroughTheSimulation)
{
    for (int x = 200; x < 210; x++)
        Sim().CreatePart(-1, x, 300, PT_DUST);
    Apply("type", "watr");
    // Both ends count, so x = 200 to 204 converts five of the ten particles.
    Tool().DrawRect(&Sim(), nullptr, ui::Point(200, 300), ui::Point(204, 300));
    // A type written straight into the particle would leave these per-element counts as they were.
    // Matching counts show that the change went through the simulation's own bookkeeping.
    EXPECT_EQ(Sim().elementCount[PT_WATR], 5);
    EXPECT_EQ(Sim().elementCount[PT_DUST], 5);
    EXPECT_EQ(TypeAt(204, 300), PT_WATR);

    // Type 0 removes the particles, so the live count, the element counts and the particle map
    // must all come out empty.
    Apply("type", "0");
    Tool().DrawRect(&Sim(), nullptr, ui::Point(200, 300), ui::Point(209, 300));
    EXPECT_EQ(Count(PT_WATR) + Count(PT_DUST), 0);
    EXPECT_EQ(Sim().elementCount[PT_WATR] + Sim().elementCount[PT_DUST], 0);
    for (int x = 200; x < 210; x++)
        EXPECT_EQ(Sim().pmap[300][x], 0);
    // The freed slots are reused: ten new particles fit where ten were removed.
    for (int x = 200; x < 210; x++)
        EXPECT_GE(Sim().CreatePart(-1, x, 301, PT_DUST), 0);
    EXPECT_EQ(Count(PT_DUST), 10);

    // A fill changes the body's type through the simulation as well.
    Apply("type", "stne");
    // The fill starts from one pixel and has to spread along the whole connected row of ten.
    Tool().DrawFill(&Sim(), nullptr, ui::Point(205, 301));
    EXPECT_EQ(Sim().elementCount[PT_STNE], 10);
    EXPECT_EQ(Sim().elementCount[PT_DUST], 0);
    EXPECT_EQ(TypeAt(200, 301), PT_STNE);
}

TEST_F(PropertyToolTest, LineWithPointBrushLeavesNoGap)
{
    // The block is larger than the line's extent, so pixels changed beside the line would be
    // counted too.
    for (int y = 400; y < 420; y++)
        for (int x = 400; x < 440; x++)
            Sim().CreatePart(-1, x, y, PT_DUST);
    Apply("tmp", "1");
    // A radius of zero stamps a single pixel, which makes any gap between steps visible in the
    // count.
    EllipseBrush point(ui::Point(0, 0));
    Tool().DrawLine(&Sim(), &point, ui::Point(400, 400), ui::Point(430, 410), false);
    int changed = 0;
    for (int y = 400; y < 420; y++)
        for (int x = 400; x < 440; x++)
            changed += Sim().parts[ID(Sim().pmap[y][x])].tmp == 1;
    // 31 columns, plus one extra stamp for each of the 10 steps across.
    EXPECT_EQ(changed, 41);
    EXPECT_EQ(Sim().parts[ID(Sim().pmap[400][400])].tmp, 1);
    EXPECT_EQ(Sim().parts[ID(Sim().pmap[410][430])].tmp, 1);
}

// Whatever the window accepts may reach live particles; the frames after it must stay sound.
TEST_F(PropertyToolTest, ExtremeValuesSurviveFramesAndDrawing)
{
    const int types[] = {PT_DUST, PT_WATR, PT_PHOT, PT_LIFE, PT_CLNE, PT_SPRK, PT_FIRE, PT_PIPE, PT_PSTN};
    int x = 300;
    // Each of the nine types gets six particles in a row, 3 pixels apart, so particle k of type i
    // sits at x = 300 + (i * 6 + k) * 3. The spark entry is placed as metal.
    for (int type : types)
        for (int k = 0; k < 6; k++, x += 3)
            Sim().CreatePart(-1, x, 450, type == PT_SPRK ? PT_METL : type);
    struct Write
    {
        const char *property;
        PropertyWindow::Value value;
    };
    PropertyWindow::Value big{0}, nan{0}, inf{0}, ctypeHigh{300}, ctypeLow{-1};
    big.Float = 1e9f;
    nan.Float = std::numeric_limits<float>::quiet_NaN();
    inf.Float = std::numeric_limits<float>::infinity();
    const Write writes[] = {{"x", big},     {"y", nan},         {"temp", inf},
                            {"ctype", ctypeHigh}, {"ctype", ctypeLow}, {"tmp", ctypeHigh}};
    int row = 0;
    // The six writes match the six particles of each type, with row choosing which of them is hit.
    // Row 1 of type index 2 lands at 300 + (2 * 6 + 1) * 3 = 339.
    for (const Write &write : writes)
    {
        const ParticleProperty property = PropertyNamed(write.property);
        // Fills in the tool's state directly, bypassing the window's parsing, so values such as
        // NaN and infinity reach the particles unchanged.
        Tool().propKind = property.Type;
        Tool().propOffset = int(property.Offset);
        // Copies the Integer member even for float properties, which carries big, nan and inf
        // across only because the members of Value share storage.
        Tool().propValue.Integer = write.value.Integer;
        Tool().hasProperty = true;
        // Each write reaches one particle of every type.
        for (int i = 0; i < int(std::size(types)); i++)
            Tool().SetProperty(&Sim(), ui::Point(300 + (i * 6 + row) * 3, 450));
        row++;
    }
    // Getting through these frames is the main check. The values must not break the update or the
    // drawing.
    for (int frame = 0; frame < 5; frame++)
    {
        Engine().Tick();
        Engine().Draw();
    }
    EXPECT_GE(Sim().liveParticleCount, 0);
}

TEST_F(PropertyToolTest, WritesWindowPicture)
{
    // Dust and water alternate in bands 20 pixels wide: x = 600 gives 30, even, so water, and x =
    // 620 gives 31, so dust.
    for (int y = 300; y < 600; y++)
        for (int x = 600; x < 1000; x += 2)
            Sim().CreatePart(-1, x, y, (x / 20) % 2 ? PT_DUST : PT_WATR);
    Client::Instance().SetPref("Prop.Type", PropertyIndex("temp"));
    Client::Instance().SetPref("Prop.Value", "25C");
    Engine().Draw();
    Open();
    Engine().Draw();
    const Pixel *frame = canvas->GetFrame();
    WritePng(FramePart(frame, 0, 0, WINDOWW, WINDOWH), "property-window.png");
    PropertyWindow *window = static_cast<PropertyWindow *>(Engine().CurrentWindow);
    // The frame outline.
    EXPECT_EQ(At(window->Position.X, window->Position.Y) & 0xFFFFFF, PixRGB(200, 200, 200));
    Press(KeyEscape);
}
