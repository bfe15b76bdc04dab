// The game window's frame: the sample, coordinates and FPS lines, the log's fading, the
// tips, the brush cursors, screenshots and recorded frames.
#include "GamePaintFixture.h"

#include <fstream>
#include <set>

#include "graphics/PictureFiles.h"
#include "screens/game/AuthorshipAccess.h"
#include "simulation/Sign.h"
#include "simulation/WallType.h"

namespace
{
// Feeds the real game window hand-made samples or input, draws it, and checks the strings the view
// built, pixels of the canvas or files in the temporary directory. Samples go in through SetSample
// and their text is read back after a draw. Draw repaints without a tick, while Frame ticks first,
// which the tests of tips rely on. Tests of the usual HUD lines call HideHelp, since the help text
// keeps the FPS line hidden. Particle takes Celsius and stores kelvin, so 22 becomes 295.15.
PointSample Particle(int type, int ctype, float celsius)
{
    PointSample sample;
    sample.particle.type = type;
    sample.particle.ctype = ctype;
    sample.particle.temp = celsius + 273.15f;
    return sample;
}

// One row of the sample table. The line is compared whole, so a part too many fails a row just as
// a missing part does.
struct SampleCase
{
    const char *name;
    PointSample sample;
    bool debug;
    std::string line;
};

TEST_F(GamePaintTest, SampleLineForEveryKindOfPoint)
{
    HideHelp();
    PointSample outside;
    // This sample runs with the debug HUD on and still expects a bare "Empty": outside the area
    // there is no pressure to print, unlike the default sample, which is inside and gives "Empty,
    // Pressure: 0.00".
    outside.inArea = false;
    PointSample wall;
    wall.wallType = WL_WALL;
    wall.airPressure = 1.5f;
    PointSample filt = Particle(PT_FILT, 0, 22);
    // In the debug line a filter's tmp is read as its mode: 7 prints as XOR, and 12, which has no
    // name, prints as "unknown mode" with the number still shown under Tmp.
    filt.particle.tmp = 7;
    PointSample oddFilt = filt;
    oddFilt.particle.tmp = 12;
    PointSample pipe = Particle(PT_PIPE, 0, 22);
    // A pipe keeps the type it carries in tmp, so PT_WATR here gives "PIPE with WATR" even without
    // the debug HUD.
    pipe.particle.tmp = PT_WATR;
    PointSample dray = Particle(PT_DRAY, PT_METL, 22);
    dray.particle.tmp2 = 4;
    PointSample rfrg = Particle(PT_RFRG, 0, 22);
    rfrg.particle.life = 3;
    // The ctype of PT_LIFE picks an entry of golTypes. The name is taken from the simulation, so
    // the row checks the lookup of entry 5 and not a particular spelling.
    const std::string golName = sim->golTypes[5].name;

    // Rows differ in what debug adds: the ctype in brackets, Life and Tmp, with Tmp2 for DRAY and
    // no Tmp for RFRG. Molten metal is named through its ctype in both modes. The photon's ctype
    // prints as a plain number, 0x3FFFFFFF being 1073741823, where metal's prints as an element
    // name.
    const std::vector<SampleCase> cases = {
        {"empty", PointSample(), false, "Empty, Pressure: 0.00"},
        {"outside", outside, true, "Empty"},
        {"wall", wall, false, "WALL, Pressure: 1.50"},
        {"dust", Particle(PT_DUST, 0, 22), false, "DUST, Temp: 22.00 C, Pressure: 0.00"},
        {"dust in debug", Particle(PT_DUST, 0, 22), true, "DUST (), Temp: 22.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
        {"molten metal", Particle(PT_LAVA, PT_METL, 1000), true,
         "Molten METL, Temp: 1000.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
        {"molten metal without debug", Particle(PT_LAVA, PT_METL, 1000), false,
         "Molten METL, Temp: 1000.00 C, Pressure: 0.00"},
        {"filter", filt, true, "FILT (XOR), Temp: 22.00 C, Life: 0, Tmp: 7, Pressure: 0.00"},
        {"filter of no mode", oddFilt, true, "FILT (unknown mode), Temp: 22.00 C, Life: 0, Tmp: 12, Pressure: 0.00"},
        {"photon", Particle(PT_PHOT, 0x3FFFFFFF, 922), true,
         "PHOT (1073741823), Temp: 922.00 C, Life: 0, Tmp: 0, Pressure: 0.00"},
        {"pipe", pipe, false, "PIPE with WATR, Temp: 22.00 C, Pressure: 0.00"},
        {"life", Particle(PT_LIFE, 5, 22), false, golName + ", Temp: 22.00 C, Pressure: 0.00"},
        {"dray", dray, true, "DRAY (METL), Temp: 22.00 C, Life: 0, Tmp: 0, Tmp2: 4, Pressure: 0.00"},
        {"refrigerant", rfrg, true, "RFRG (), Temp: 22.00 C, Life: 3, Pressure: 0.00"},
        {"metal with a valid ctype", Particle(PT_METL, PT_WATR, -10.5f), true,
         "METL (WATR), Temp: -10.50 C, Life: 0, Tmp: 0, Pressure: 0.00"},
    };
    for (const SampleCase &c : cases)
    {
        // Both the flag and the sample are set again for each row, so no row depends on the one
        // before it.
        view->SetDebugHUD(c.debug);
        view->SetSample(c.sample);
        Draw();
        EXPECT_EQ(view->SampleText(), c.line) << c.name;
    }
}

// The two HUD lines share number formatting: once the sample line has printed a temperature or
// pressure with two decimals, the coordinates line prints that way too, as in "GX: 0.50". The
// second half covers a sample line without numbers, which leaves the formatting at its default.
TEST_F(GamePaintTest, CoordinatesLineKeepsTheSampleLinesNotation)
{
    HideHelp();
    view->SetDebugHUD(true);
    PointSample sample = Particle(PT_DUST, 0, 22);
    sample.particleIndex = 12;
    sample.positionX = 100;
    sample.positionY = 200;
    sample.gravityMagnitude = 1;
    sample.gravityX = 0.5f;
    sample.gravityY = -1.25f;
    view->SetSample(sample);
    Draw();
    EXPECT_EQ(view->CoordinatesText(), "#12, X:100 Y:200, GX: 0.50 GY: -1.25");

    // Outside the area the first line printed no number: general notation.
    controller->ToggleAHeat();
    PointSample outside;
    outside.inArea = false;
    outside.positionX = 1605;
    outside.positionY = 500;
    view->SetSample(outside);
    Draw();
    EXPECT_EQ(view->SampleText(), "Empty");
    // With two significant digits a value such as -273.15 comes out as -2.7e+02, where the
    // two-decimal form would give -273.15. The gravity fields were left unset in this sample, and
    // the line has no GX or GY part.
    EXPECT_EQ(view->CoordinatesText(), "X:1605 Y:500, AHeat: -2.7e+02 C");
}

TEST_F(GamePaintTest, FpsLineShowsAfterTheHelpText)
{
    Draw();
    EXPECT_EQ(view->FpsText(), "") << "hidden under the help text";
    HideHelp();
    // Three decimals are given so that rounding shows: 59.876 must print as 59.88. The particle
    // count is set now as well, but appears only after the debug HUD is switched on.
    Engine().Fps = 59.876f;
    PointSample sample;
    sample.liveParticleCount = 3;
    view->SetSample(sample);
    Draw();
    EXPECT_EQ(view->FpsText(), "FPS: 59.88");
    view->SetDebugHUD(true);
    Draw();
    EXPECT_EQ(view->FpsText(), "FPS: 59.88 Parts: 3");
    // Drawn in (32, 216, 255) at the top left.
    bool blue = false;
    // One matching pixel is enough. The limits on blue and red are looser than the exact colour,
    // so partly covered edge pixels of the glyphs count too.
    for (int x = 16; x < 60; x++)
        for (int y = 16; y < 24; y++)
            blue |= PixB(At(x, y)) > 150 && PixR(At(x, y)) < 100;
    EXPECT_TRUE(blue);
}

// Drawing is what ages the log, so the test needs no ticks. The numbers fit a life of 600 losing 3
// a draw: after 116 draws 600 - 348 = 252 is left, and after 200 it is 0. The 200th draw still
// paints the line at life 3, and the next one removes the entry.
TEST_F(GamePaintTest, LogEntriesFullFor116FramesAndGoneAfter200)
{
    HideHelp();
    model->Log("A line of the log", false);
    ASSERT_EQ(view->GetLogSize(), 1);
    auto textDrawn = [&]
    {
        for (int y = 866; y < 876; y++)
            for (int x = 20; x < 60; x++)
                if (At(x, y) != 0)
                    return true;
        return false;
    };
    for (int frame = 1; frame <= 116; frame++)
        Draw();
    EXPECT_EQ(view->GetLogLife(0), 252) << "the 116th frame drew it at life 255, full strength";
    for (int frame = 117; frame <= 200; frame++)
        Draw();
    EXPECT_EQ(view->GetLogLife(0), 0);
    EXPECT_TRUE(textDrawn());
    Draw();
    EXPECT_EQ(view->GetLogSize(), 0);
    EXPECT_FALSE(textDrawn());
}

TEST_F(GamePaintTest, ToolTipsByWhereTheWidgetSits)
{
    // The tip's place depends on its width, so the width is measured and the expected positions
    // don't rely on the font's metrics.
    const int width = Canvas::TextWidth(std::string("Tip"));
    view->ToolTip(ui::Point(500, 901), "Tip");
    EXPECT_EQ(view->GetToolTipPosition(), ui::Point(1617 - width - 27, 890));
    view->ToolTip(ui::Point(1601, 300), "Tip");
    // Beside the right column the tip follows the widget, 3 below the given y: 300 gives 303. By
    // that rule the button at 890 would get 893, but it gets the same 890 as the bottom widget.
    EXPECT_EQ(view->GetToolTipPosition(), ui::Point(1617 - width - 27, 303));
    // A right-column button near the bottom takes the standard place.
    view->ToolTip(ui::Point(1601, 890), "Tip");
    EXPECT_EQ(view->GetToolTipPosition(), ui::Point(1617 - width - 27, 890));
    // With a time step of 1 the tip fades in by 2 a frame.
    for (int frame = 0; frame < 30; frame++)
    {
        // The tip has to be asked for again before each frame, as a hovered widget would do.
        // Thirty frames at 2 each give 60, and the first frame without the request takes 1 off,
        // leaving 59.
        view->ToolTip(ui::Point(1601, 890), "Tip");
        Frame();
    }
    EXPECT_EQ(view->GetToolTipPresence(), 60);
    Frame();
    EXPECT_EQ(view->GetToolTipPresence(), 59);

    // The bottom row's tips become the bottom tip; a selection keeps its own tip showing.
    view->ToolTip(ui::Point(20, 924), "Reload");
    Frame();
    EXPECT_EQ(view->GetButtonTip(), "Reload");
    view->BeginStampSelection();
    // The tip is offered after the selection has begun, so this shows it being turned away and not
    // merely replaced later. Ten frames on, the selection's tip still stands at 120.
    view->ToolTip(ui::Point(20, 924), "Reload");
    for (int frame = 0; frame < 10; frame++)
        Frame();
    EXPECT_NE(view->GetButtonTip(), "Reload");
    EXPECT_EQ(view->GetButtonTipShow(), 120);
}

// The non-black pixels of a region of the frame.
std::set<std::pair<int, int>> Marked(const Canvas &canvas, int x0, int y0, int x1, int y1)
{
    std::set<std::pair<int, int>> marked;
    // Both ends of the region are included, and pixels are addressed row by row with the full
    // window width, not the width of the play area.
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            if (canvas.GetFrame()[y * WINDOWW + x] != 0)
                marked.insert({x, y});
    return marked;
}

// The simulation is empty and the help text is gone, so the only lit pixels near the pointer
// belong to the cursor.
TEST_F(GamePaintTest, BrushCursorAndTheWallToolsCellBox)
{
    HideHelp();
    Engine().ForwardMouseMove(300, 300);
    Draw();
    EXPECT_EQ(Marked(*canvas, 280, 280, 320, 320).size(), 20u) << "the radius-4 ellipse's outline";

    controller->SetBrushSize(ui::Point(0, 0));
    SelectTool(0, "DEFAULT_WL_WALL");
    // Walls fill cells of 4 by 4 pixels, so the box snaps to the cell under the pointer: 101 and
    // 102 both round down to 100, giving a box from 100 to 103.
    Engine().ForwardMouseMove(101, 102);
    Draw();
    std::set<std::pair<int, int>> box;
    // Four sides of four pixels make 16 insertions. The set keeps each corner once, which leaves
    // the 12 pixels of the outline.
    for (int k = 0; k <= 3; k++)
    {
        box.insert({100 + k, 100});
        box.insert({100 + k, 103});
        box.insert({100, 100 + k});
        box.insert({103, 100 + k});
    }
    EXPECT_EQ(Marked(*canvas, 90, 90, 115, 115), box);
    // Off the area (and not pressed) no cursor is drawn.
    Engine().ForwardMouseMove(1605, 300);
    Draw();
    EXPECT_TRUE(Marked(*canvas, 1500, 250, 1599, 350).empty());
}

TEST_F(GamePaintTest, HudPicture)
{
    HideHelp();
    sim->CreatePartBox(200, 600, 500, 700, PT_DUST, 0);
    sim->CreatePartBox(900, 650, 1300, 750, PT_WATR, 0);
    controller->SetDebugHUD(true);
    model->Log("First line of the log", false);
    model->Log("Second line of the log", false);
    controller->SwitchGravity();
    // The modifiers go down before the mouse button, so that the drag starts as a snapped line.
    Press(KeyLeftShift, true);
    Press(KeyLeftAlt, true, false, true);
    Engine().ForwardMouseMove(600, 300);
    Engine().ForwardMouseDown(600, 300, 1);
    // An unsnapped line to this point would pass near y 319 at x 700. The checks below tell the
    // two apart: (700, 300) must be lit and (700, 315) dark. The particle boxes start at y 600,
    // well clear of both.
    Engine().ForwardMouseMove(760, 330);
    Frame();
    EXPECT_NE(view->SampleText(), "");
    EXPECT_NE(view->FpsText(), "");
    WritePng(FramePart(canvas->GetFrame(), 0, 0, WINDOWW, WINDOWH), "game-hud.png");
    // The snapped preview runs along y 300 to the pointer's x.
    EXPECT_NE(At(700, 300), 0u);
    EXPECT_EQ(At(700, 315), 0u);
    Engine().ForwardMouseUp(760, 330, 1);
}

// Returns at most the given number of bytes. A shorter file gives a shorter string and one that
// can't be opened gives an empty string, so callers compare sizes or contents without checking the
// stream.
std::string Head(const std::string &path, std::size_t bytes)
{
    std::ifstream file(path, std::ios::binary);
    std::string head(bytes, '\0');
    file.read(head.data(), std::streamsize(bytes));
    head.resize(std::size_t(file.gcount()));
    return head;
}

TEST_F(GamePaintTest, ScreenshotsNumberOnAndSkipTakenNames)
{
    Key('p');
    EXPECT_FALSE(std::filesystem::exists("screenshot_000000.png")) << "taken at the next draw";
    Draw();
    ASSERT_TRUE(std::filesystem::exists("screenshot_000000.png"));
    // A 1600 by 900 PNG.
    const std::string png = Head("screenshot_000000.png", 24);
    ASSERT_EQ(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // In a PNG the width and height follow the 8-byte signature and the 8-byte chunk header, each
    // as four bytes with the highest first: 0x0640 is 1600 and 0x0384 is 900. The length 8 is
    // passed because the text contains zero bytes, at which it would otherwise end.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x06\x40\0\0\x03\x84", 8));
    Key(KeyF1 + 1); // F2
    Draw();
    EXPECT_TRUE(std::filesystem::exists("screenshot_000001.png"));
    // The next number would be 2. With that name taken the counter moves on to 3, and the existing
    // file must keep its contents.
    TempFolder::Write("screenshot_000002.png", "an earlier run's");
    Key('p');
    Draw();
    EXPECT_EQ(TempFolder::Read("screenshot_000002.png"), "an earlier run's");
    EXPECT_TRUE(std::filesystem::exists("screenshot_000003.png"));
}

// The first r only opens a prompt, and the draw under it must write nothing. After Return, two
// draws write frames 0 and 1, and the recording line, now in place of the sample line, shows 2.
// The second r stops without asking, so frame 2 must not appear.
TEST_F(GamePaintTest, RecordingWritesEveryDrawnFrameUntilStopped)
{
    Key('r');
    Draw();
    EXPECT_FALSE(std::filesystem::exists("frame_000000.ppm")) << "not before the confirmation";
    Key(KeyReturn);
    ASSERT_TRUE(view->IsRecording());
    Draw();
    Draw();
    const std::string header = "P6\n1600 900\n255\n";
    EXPECT_EQ(Head("frame_000000.ppm", header.size()), header);
    // A binary PPM holds three bytes a pixel straight after its header: 16 + 1600 * 900 * 3 =
    // 4320016 bytes.
    EXPECT_EQ(std::filesystem::file_size("frame_000000.ppm"), header.size() + 1600u * 900u * 3u);
    EXPECT_TRUE(std::filesystem::exists("frame_000001.ppm"));
    EXPECT_EQ(view->SampleText(), std::string("2. \x8E REC"));
    Key('r');
    Draw();
    EXPECT_FALSE(std::filesystem::exists("frame_000002.ppm"));
}
} // namespace

namespace
{
TEST_F(GamePaintTest, SignLinkTipsShowTheirTargetAtMost255Characters)
{
    HideHelp();
    struct LinkCase
    {
        std::string text, tip;
    };
    // The target is 300 characters long, so the expected tip keeps its first 255 and the fixed
    // words before it are not counted in the limit.
    const std::string longTarget(300, '7');
    const std::vector<LinkCase> cases = {
        {"{c:123|Open}", "Go to save ID:123"},
        {"{t:456|Thread}", "Open forum thread 456 in browser"},
        {"{s:dust|Find}", "Search for dust"},
        {"{c:" + longTarget + "|Long}", "Go to save ID:" + longTarget.substr(0, 255)},
    };
    for (const LinkCase &c : cases)
    {
        // The signs are cleared so that only this row's sign lies under the pointer.
        sim->signs.clear();
        sim->signs.push_back(Sign(c.text, 300, 300, 0));
        // Inside the label box, which stands above the sign's point.
        Engine().ForwardMouseMove(303, 290);
        Frame();
        EXPECT_EQ(view->GetButtonTip(), c.tip) << c.text;
    }
}

TEST(AuthorshipAccessTest, StaffAndOnlyTheNamedAccount)
{
    User admin(1, "admin", "", "", User::ElevationAdmin);
    User moderator(2, "mod", "", "", User::ElevationModerator);
    User player(3, "player", "", "", User::ElevationNone);
    EXPECT_TRUE(MayShowAuthorship(admin));
    EXPECT_TRUE(MayShowAuthorship(moderator));
    EXPECT_FALSE(MayShowAuthorship(player)) << "no account is named as shipped";
    EXPECT_FALSE(MayShowAuthorship(User()));
    // The account name is a global read at the time of the call, so the same user is refused
    // before this line and admitted after it. It is cleared at the end because other tests in the
    // process share it.
    authorshipInfoAccount = "player";
    EXPECT_TRUE(MayShowAuthorship(player));
    authorshipInfoAccount.clear();
}
} // namespace
