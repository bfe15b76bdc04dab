// The rich-text label: parsing its inline regions, its errors, drawing, and link clicks
// through the engine to the real Platform::OpenUri, whose desktop tool is replaced by a
// script first on PATH that logs each address it gets.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "TempFolder.h"
#include "graphics/Canvas.h"
#include "graphics/PictureFiles.h"
#include "ui/RichLabel.h"
#include "ui/WidgetFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// One http and one https address, and one with a query: its & would cut the address short if it
// reached a shell unquoted, so a test that gets V back whole also covers the quoting.
const std::string L = "http://example.org/L";
const std::string U = "https://example.org/U";
const std::string V = "http://example.org/V?a=1&b=2";

// Gives first, end, letter and argument joined by commas. The end is exclusive: "6,14,a,..."
// covers characters 6 to 13 of the shown text, and an empty region has both numbers equal.
std::string Describe(const RichLabelRegion &region)
{
    return std::to_string(region.first) + "," + std::to_string(region.end) + "," + char(region.letter) + "," +
           region.argument;
}

// Keeps the label's own order, which the tests rely on: a region is listed when it closes, so
// inner ones come before outer ones.
std::vector<std::string> Regions(const ui::RichLabel &label)
{
    std::vector<std::string> described;
    for (const RichLabelRegion &region : label.regions)
        described.push_back(Describe(region));
    return described;
}

// A 300 by 16 label at (20, 30) of the window, that is (120, 130) on the frame.
class RichLabelTest : public WidgetTest
{
protected:
    static constexpr int X = WindowX + 20;
    static constexpr int Y = WindowY + 30;

    void SetUp() override
    {
        WidgetTest::SetUp();
        const std::string tool = folder / "xdg-open";
        // The script appends one line per argument, so an address split in two would show up as
        // two entries. The log file does not exist until the tool first runs.
        TempFolder::Write(tool, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + opened + "'\n");
        // Without the execute bit the PATH search would pass over the script and could reach a
        // real desktop tool.
        ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
        const char *path = std::getenv("PATH");
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // returned.
        savedPath = path ? path : "";
        setenv("PATH", (folder.path.string() + ":" + savedPath).c_str(), 1);
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so the old PATH has to come back before
        // another test runs.
        setenv("PATH", savedPath.c_str(), 1);
        WidgetTest::TearDown();
    }

    ui::RichLabel *AddLabel(const std::string &text) { return Add(new ui::RichLabel({20, 30}, {300, 16}, text)); }
    // Clicks the left half of the shown character at the index.
    void ClickCharacter(const ui::RichLabel &label, int index, int button = 1)
    {
        // Measures the shown text before the character, not the source with its markup. One pixel
        // is added for the gap after that text; index 0 has nothing before it and so no gap.
        const int advance = index ? Canvas::TextWidthN(label.GetPlainText(), index) + 1 : 0;
        Click(X + label.TextPosition.X + advance + 1, Y + label.TextPosition.Y + 4, button);
    }
    // The addresses the tool was given, in order.
    std::vector<std::string> Opened() const
    {
        std::vector<std::string> lines;
        std::string all = TempFolder::Read(opened);
        // Only lines ended by a newline count. Tests read the log straight after a click without
        // waiting, so they need the tool to have finished by the time the click returns.
        for (size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(all.substr(start, end - start));
        return lines;
    }

    TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string opened = folder / "opened.log";
    std::string savedPath;
};

TEST_F(RichLabelTest, ARegionIsShownInPlaceAndALinkClickOpensItsAddress)
{
    ui::RichLabel *label = AddLabel("012345{a:" + L + "|TTTTTTTT}6789");
    EXPECT_EQ(label->GetPlainText(), "012345TTTTTTTT6789");
    EXPECT_EQ(label->GetText(), "012345{a:" + L + "|TTTTTTTT}6789");
    EXPECT_THAT(Regions(*label), ElementsAre("6,14,a," + L));
    ClickCharacter(*label, 0);
    // Characters 5 and 6 lie on either side of the region's start, which pins the boundary to the
    // exact character.
    ClickCharacter(*label, 5);
    EXPECT_THAT(Opened(), IsEmpty());
    ClickCharacter(*label, 6);
    EXPECT_THAT(Opened(), ElementsAre(L));
    ClickCharacter(*label, 10, 3); // any button
    EXPECT_THAT(Opened(), ElementsAre(L, L));
}

TEST_F(RichLabelTest, OnlyTheLetterAOpensAndOnlyWebAddresses)
{
    ui::RichLabel *other = AddLabel("012345{b:" + L + "|TTTTTTTT}6789");
    EXPECT_EQ(other->GetPlainText(), "012345TTTTTTTT6789");
    EXPECT_THAT(Regions(*other), ElementsAre("6,14,b," + L));
    ClickCharacter(*other, 7);
    other->SetText("{a:file:///etc/passwd|local file}");
    ClickCharacter(*other, 2);
    // A missing log is stricter than an empty one: the tool was not run at all.
    EXPECT_FALSE(std::filesystem::exists(opened));
}

TEST_F(RichLabelTest, NestedRegionsAreListedInnerFirstAndBothOpen)
{
    ui::RichLabel *label = AddLabel("{a:" + U + "|ab{a:" + V + "|cd}ef}");
    EXPECT_EQ(label->GetPlainText(), "abcdef");
    EXPECT_THAT(Regions(*label), ElementsAre("2,4,a," + V, "0,6,a," + U));
    // Character 2 is the "c", inside both 2..4 and 0..6. Both addresses open, in list order, so
    // the inner V comes first.
    ClickCharacter(*label, 2);
    EXPECT_THAT(Opened(), ElementsAre(V, U));
}

TEST_F(RichLabelTest, TheGrammarTakesAnyLetterAndBracesInArguments)
{
    // The character after an opening brace is taken as the letter whatever it is, even a brace,
    // and the argument runs to the bar with braces kept as text. A region's end moves only for
    // characters read directly in it: in the sixth case "in" leaves the outer end at 0, then "out"
    // takes it to 5.
    const struct
    {
        std::string source, shown;
        std::vector<std::string> regions;
    } cases[] = {
        {"", "", {}},
        {"plain", "plain", {}},
        {"{{:z|t}", "t", {"0,1,{,z"}},
        {"{}:|}", "", {"0,0,},"}},
        {"x{a:a{}b|}y", "xy", {"1,1,a,a{}b"}},
        {"{a:U|{b:V|in}out}", "inout", {"0,2,b,V", "0,5,a,U"}}, // the outer end moves again after the inner
        {"{a:U|{b:V|in}}", "in", {"0,2,b,V", "0,0,a,U"}},       // but not for the inner's characters
    };
    for (const auto &c : cases)
    {
        ui::RichLabel label({0, 0}, {100, 16}, c.source);
        EXPECT_EQ(label.GetPlainText(), c.shown) << c.source;
        EXPECT_EQ(Regions(label), c.regions) << c.source;
    }
}

TEST_F(RichLabelTest, MalformedSourcesThrowTheirMessages)
{
    // closedBefore is the number of regions completed before the error; they stay in the label
    // after the throw. The unclosed sources stop at each stage in turn: before the letter, after
    // it, after the colon, in the argument and in the body.
    const struct
    {
        std::string source, message;
        size_t closedBefore;
    } cases[] = {
        {"}", "Unexpected '}'", 0},
        {"ab{a:x|y}}", "Unexpected '}'", 1},
        {"{ax|y}", "Expected ':'", 0},
        {"{", "Unclosed region", 0},
        {"{a", "Unclosed region", 0},
        {"{a:", "Unclosed region", 0},
        {"{a:x", "Unclosed region", 0},
        {"{a:x|y", "Unclosed region", 0},
        {"{a:x|{b:y|z}", "Unclosed region", 1},
    };
    // One label takes every source in turn, so text or regions left over from the previous case
    // would show up in the checks.
    ui::RichLabel *label = AddLabel("before");
    for (const auto &c : cases)
    {
        try
        {
            label->SetText(c.source);
            ADD_FAILURE() << c.source;
        }
        catch (const RichTextParseException &error)
        {
            EXPECT_STREQ(error.what(), c.message.c_str()) << c.source;
        }
        EXPECT_EQ(label->GetText(), c.source);
        EXPECT_EQ(label->GetPlainText(), "");
        EXPECT_EQ(label->regions.size(), c.closedBefore) << c.source;
        EXPECT_THROW(ui::RichLabel({0, 0}, {10, 10}, c.source), RichTextParseException);
    }
    // A failed parse must not spoil the label for later use.
    label->SetText("");
    EXPECT_EQ(label->GetPlainText(), "");
    EXPECT_TRUE(label->regions.empty());
}

TEST_F(RichLabelTest, AtMost256RegionsAreOpenAtOnce)
{
    auto nested = [](int depth)
    {
        std::string source;
        for (int i = 0; i < depth; i++)
            source += "{a:x|";
        return source + "y" + std::string(size_t(depth), '}');
    };
    ui::RichLabel deep({0, 0}, {100, 16}, nested(256));
    ASSERT_EQ(deep.regions.size(), 256u);
    // The "y" belongs to the innermost region, which closes first and gets 0,1. The outermost
    // closes last and holds no character of its own, so its end stays at 0.
    EXPECT_EQ(Describe(deep.regions.front()), "0,1,a,x");
    EXPECT_EQ(Describe(deep.regions.back()), "0,0,a,x");
    try
    {
        deep.SetText(nested(257));
        ADD_FAILURE();
    }
    catch (const RichTextParseException &error)
    {
        EXPECT_STREQ(error.what(), "Too many nested regions");
    }
    // The limit is on depth, not on the total: the first 256 are closed before the next group
    // opens.
    deep.SetText(nested(256) + nested(256)); // 256 open at once, twice over
    EXPECT_EQ(deep.regions.size(), 512u);
}

TEST_F(RichLabelTest, TheShownTextIsDrawnInTheNormalTextColour)
{
    ui::RichLabel *label = AddLabel("see {a:" + L + "|the page}");
    label->Appearance.TextNormal = ui::Colour(140, 140, 255, 10); // its alpha is not used
    Draw();
    // One exact pixel is enough, since glyph edges may be blended with the background. The red
    // limit below then rules out brighter text, such as white, anywhere in the label, link
    // included.
    bool found = false;
    for (int y = Y; y < Y + 16; y++)
        for (int x = X; x < X + 300; x++)
            found = found || Rgb(x, y) == std::make_tuple(140, 140, 255);
    EXPECT_TRUE(found);
    EXPECT_LE(MaxRed(X, Y, 300, 16), 140);
}

TEST_F(RichLabelTest, Picture)
{
    ui::RichLabel *plain = AddLabel("Message of the day: {a:" + L + "|the new version} is out, {b:x|not a link}.");
    auto *coloured =
        Add(new ui::RichLabel({20, 50}, {300, 16}, "\bgGreen\bw and {a:" + U + "|{a:" + V + "|nested} links}"));
    for (ui::RichLabel *label : {plain, coloured})
    {
        label->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
        // Passes the source with its markup; the plain text would lose the regions.
        label->SetText(label->GetText()); // laid out again with the new alignment
    }
    Draw();
    // The crop starts 10 pixels left of and above the first label, so that label is at (10, 10) in
    // the picture and the second, 20 pixels lower, at (10, 30).
    const ImageBuffer picture = FramePart(canvas->GetFrame(), X - 10, Y - 10, 320, 50);
    WritePng(picture, "rich-label.png");
    // The plain label's white text, and the grey start of the coloured one.
    EXPECT_GT(CountColour(picture, 0xFFFFFF, 10, 10, 300, 16), 50);
    EXPECT_GT(CountColour(picture, 0xC0C0C0, 10, 30, 40, 16), 10);
}
} // namespace
