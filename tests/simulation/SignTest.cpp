/*
 * Checks how a sign turns its text into what is drawn: readouts filled from the simulation, links
 * reduced to their label, and the box around the result. Readouts depend on the sign's position,
 * so the tests first write a grid cell or place a particle and then ask for the text there. The
 * box is measured from a text passed in, normally the one DisplayText returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/Canvas.h"
#include "simulation/EditingFixture.h"
#include "simulation/Sign.h"
#include "simulation/Simulation.h"

namespace
{
class SignTest : public EditingTest
{
protected:
    static std::string Shown(const std::string &text, int x = 10, int y = 10)
    {
        return Sign(text, x, y, 0).DisplayText(*sim);
    }
};

TEST_F(SignTest, ConstructorFillsTheFields)
{
    const Sign sign("hello", 3, 4, 2);
    EXPECT_EQ(sign.text, "hello");
    EXPECT_EQ(sign.x, 3);
    EXPECT_EQ(sign.y, 4);
    EXPECT_EQ(sign.justification, 2);
}

TEST_F(SignTest, Readouts)
{
    // Pixel (10, 10) lies in cell 10 / 4 = 2 both ways, so this is the cell the sign reads.
    sim->pressure[2][2] = 1.5f;
    sim->ambientHeat[2][2] = 300.0f;
    EXPECT_EQ(Shown("{p}"), "Pressure: 1.50");
    EXPECT_EQ(Shown("{p}", -1, 10), "Pressure: 0.00");
    EXPECT_EQ(Shown("{aheat}"), "26.85");
    EXPECT_EQ(Shown("{aheat}", 10, 900), "-273.15");
    // With no particle there the readout is a plain 0.00, not 0 K converted to -273.15.
    EXPECT_EQ(Shown("{t}"), "Temp: 0.00");
    const int i = PlaceParticle(*sim, PT_WATR, 10, 10);
    sim->parts[i].temp = 373.15f;
    EXPECT_EQ(Shown("{t}"), "Temp: 100.00");
    EXPECT_EQ(Shown("{t}", 1600, 10), "Temp: 0.00");
    // Only the exact text is a readout.
    EXPECT_EQ(Shown(" {t}"), " {t}");
    EXPECT_EQ(Shown("{p} "), "{p} ");
}

struct LinkCase
{
    std::string text;
    // Index of the bar that ends the link part; 0 can mean "no link" because a link has its brace
    // there.
    int bar;
    char kind;
    std::string shown;
};

TEST_F(SignTest, Links)
{
    const std::vector<LinkCase> cases = {
        {"{c:123|Open}", 6, 'c', "Open"},
        {"{t:4|Thread}", 4, 't', "Thread"},
        {"{b|Push}", 2, 'b', "Push"},
        {"{b|}", 2, 'b', ""},
        {"{s:a|b|c}", 4, 's', "b|c"},
        {"{s:||x}", 4, 's', "x"}, // the search text's first character is taken as it is
        {"{c:|x}", 0, 0, "{c:|x}"},
        {"{c:12}", 0, 0, "{c:12}"},
        {"{c:12|x", 0, 0, "{c:12|x"},
        {"{c:1a|x}", 0, 0, "{c:1a|x}"},
        {"{s:abc}", 0, 0, "{s:abc}"},
        {"{x:1|y}", 0, 0, "{x:1|y}"},
        {"{b}", 0, 0, "{b}"},
        {"c:1|x}", 0, 0, "c:1|x}"},
        {"", 0, 0, ""},
    };
    for (const LinkCase &c : cases)
    {
        // Reset for each case, so a refused text must leave it 0.
        char kind = 0;
        EXPECT_EQ(Sign::ParseLink(c.text, &kind), c.bar) << c.text;
        EXPECT_EQ(kind, c.kind) << c.text;
        EXPECT_EQ(Sign::ParseLink(c.text, nullptr), c.bar) << c.text;
        EXPECT_EQ(Shown(c.text), c.shown) << c.text;
    }
}

TEST_F(SignTest, BoundsFollowJustificationAndTheTopEdge)
{
    const std::string text = "1234567";
    ASSERT_EQ(Canvas::TextWidth(text), 40);
    struct Case
    {
        int x, y, justification;
        int left, top;
    };
    // The box is 40 + 5 = 45 wide: centred it starts at 100 - 22 = 78, right-justified at 100 - 45
    // = 55. Its top is y - 18, but at y = 18 it moves below the anchor, to 18 + 4 = 22.
    const std::vector<Case> cases = {
        {100, 50, 1, 78, 32}, {100, 50, 3, 78, 32}, {100, 50, 0, 100, 32},
        {100, 50, 2, 55, 32}, {100, 18, 1, 78, 22}, {100, 19, 1, 78, 1},
    };
    for (const Case &c : cases)
    {
        const Sign::Box box = Sign(text, c.x, c.y, c.justification).Bounds(text);
        EXPECT_EQ(box.left, c.left) << c.justification << " at " << c.y;
        EXPECT_EQ(box.top, c.top) << c.justification << " at " << c.y;
        EXPECT_EQ(box.width, 45);
        EXPECT_EQ(box.height, 15);
    }
    // An empty text measures -1: the box is 4 wide.
    EXPECT_EQ(Sign("", 0, 0, 0).Bounds("").width, 4);
}

TEST_F(SignTest, BoundsMeasureTheShownText)
{
    const Sign sign("{b|Push}", 200, 100, 0);
    EXPECT_EQ(sign.Bounds(sign.DisplayText(*sim)).width, Canvas::TextWidth("Push") + 5);
}

TEST_F(SignTest, LongTextsAreCutTo255Characters)
{
    const std::string plain(300, 'a');
    EXPECT_EQ(Shown(plain), std::string(255, 'a'));
    // A link that long loses its closing brace when cut, so it shows as plain text ...
    const std::string link = "{b|" + std::string(260, 'x') + "}";
    // The cut keeps "{b|" and 252 of the x's.
    EXPECT_EQ(Shown(link), link.substr(0, 255));
    // ... while the full text is still a link.
    EXPECT_EQ(Sign::ParseLink(link, nullptr), 2);
}
} // namespace
