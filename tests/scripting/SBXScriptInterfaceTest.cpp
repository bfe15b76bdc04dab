// The prefix command language run as the console runs it, against a real game controller
// and its simulation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "common/TextEscapes.h"
#include "graphics/Canvas.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "screens/preview/PreviewController.h"
#include "screens/preview/PreviewModel.h"
#include "scripting/SBXScriptInterface.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Engine.h"

namespace
{
// Runs console command lines through the interpreter and checks the status, the result text and
// the effect on the simulation. Each test gets a new controller with its own simulation, and the
// interpreter is built on that controller and its model. Run checks the status and hands back the
// text, which is a value on success and a message on failure, while Sim gives direct access to the
// particles and maps a command should have changed. The engine is shared by the whole process, so
// whatever a test changes there is put back.
class SBXScriptInterfaceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The canvas is in place before the controller is built; it exists already because member
        // initialisers run before SetUp.
        ui::Engine::Instance().Canvas = canvas.get();
        controller = std::make_unique<GameController>();
        script = std::make_unique<SBXScriptInterface>(controller.get(), controller->GetModel());
    }
    void TearDown() override
    {
        // The interpreter holds pointers to the controller and its model, so it goes first. The
        // shared engine then drops its pointer before the fixture destroys the canvas.
        script.reset();
        controller.reset();
        ui::Engine::Instance().Canvas = nullptr;
    }

    Simulation &Sim() { return *controller->GetModel()->GetSimulation(); }
    // Runs a line; the result text is what the console would show.
    std::string Run(const std::string &line, int expectedStatus = 0)
    {
        // A wrong status is noted but does not stop the test, so the text is still returned for
        // the caller to compare.
        EXPECT_EQ(script->ExecuteCommand(line), expectedStatus) << line;
        return script->GetLastError();
    }
    // Gives the index of the particle, which tests use to look into parts.
    int Create(int type, int x, int y) { return Sim().CreatePart(-1, x, y, type); }

    std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>();
    std::unique_ptr<GameController> controller;
    std::unique_ptr<SBXScriptInterface> script;
};
} // namespace

TEST_F(SBXScriptInterfaceTest, LinesGiveStatusAndResultText)
{
    // All rows run on one interpreter and one simulation, and none of them makes a particle. That
    // is why "set temp all 100" changes 0 particles and "set life 5 1" finds none, so a row that
    // creates something would upset those after it. Whole numbers wrap to 32 bits: 99999999999
    // less 23 times 4294967296 leaves 1215752191, and #ffffffff becomes -1. Only spaces part
    // words, so the text with a tab stays one word.
    struct Case
    {
        const char *line;
        int status;
        // The value as text when the status is 0, otherwise the message. A float such as 1.5 has
        // no text form, so it fails even as a plain value.
        const char *result;
    } cases[] = {
        // Values.
        {"42", 0, "42"},
        {"#1F", 0, "31"},
        {"0x1F", 0, "31"},
        {"#ffffffff", 0, "-1"},
        {"99999999999", 0, "1215752191"},
        {"10,20", 0, "10,20"},
        {"-10,20", 0, "-10,20"},
        {"dust", 0, "dust"},
        {"1.5", -1, "Invalid conversion from Float to String"},
        {"", 0, "0"},
        {"12#34", 0, "12"},
        {"-0x10", 0, "0"},
        {"10,-20", 0, "10,-20"},
        {"5.", 0, "5."},
        {"7  8", 0, "7"},
        {"dust\tstone", 0, "dust\tstone"},
        // Failures of every command.
        {"load 0", -1, "Invalid save ID"},
        {"load", -1, "Invalid conversion from Null to Number"},
        {"load dust", -1, "Invalid conversion from String to Number"},
        {"reset heat", -1, "Unknown reset command"},
        {"delete 1600,0", -1, "Invalid position"},
        {"delete -1", -1, "Invalid particle index"},
        {"kill 1440000", -1, "Invalid particle index"},
        {"kill dust", -1, "Invalid particle reference"},
        {"create 1.5 10,10", -1, "Invalid type"},
        {"create nosuch 10,10", -1, "Invalid particle type"},
        {"create dust 0,900", -1, "Invalid position"},
        {"create dust dust", -1, "Invalid conversion from String to Point"},
        {"bubble -1,5", -1, "Invalid position"},
        {"bubble 5", -1, "Invalid conversion from Number to Point"},
        {"set nosuch all 1", -1, "Invalid property"},
        {"set Temp all 1", -1, "Invalid property"},
        {"set temp all 100", 0, "0"},
        {"set temp all 100X", -1, "Invalid value for assignment"},
        {"set temp all 100c", -1, "Invalid value for assignment"},
        {"set temp all 1e999C", -1, "Invalid value for assignment"},
        {"set temp all C", -1, "Invalid value for assignment"},
        {"set ctype all cake", -1, "Cake is a lie, not an element"},
        {"set ctype all CaKe", -1, "Cake is a lie, not an element"},
        {"set ctype all nosuch", -1, "Invalid element"},
        {"set type all 300", -1, "Invalid element"},
        {"set type all -1", -1, "Invalid element"},
        {"set life all 10,10", -1, "Invalid value for assignment"},
        {"set life all", -1, "Invalid value for assignment"},
        {"set life 5 1", -1, "Invalid particle"},
        {"set life 1440000 1", -1, "Invalid particle"},
        {"set life 5,5 1", -1, "Invalid particle"},
        {"set life 1600,5 1", -1, "Invalid position"},
        {"set life nosuch 1", -1, "Invalid particle type"},
        {"set life none 1", -1, "Cannot set properties of particles that do not exist"},
        {"set life 1.5 1", -1, "Invalid selector"},
        // Two commands on a line: the first value stays the result.
        {"42 load 0", 0, "42"},
        {"load 0 42", -1, "Invalid save ID"},
    };
    for (const Case &c : cases)
    {
        // Names the line in a failure message, since all rows share the same two checks.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(script->ExecuteCommand(c.line), c.status);
        EXPECT_EQ(script->GetLastError(), c.result);
    }
}

TEST_F(SBXScriptInterfaceTest, WordsClassifyAndFormat)
{
    // Each word gets a colour escape in front and a space behind, the last one too. Function names
    // take t, strings g, floats w, and numbers and points share o.
    EXPECT_EQ(script->FormatCommand("set temp all 100C"), "\x08tset \x08gtemp \x08gall \x08g100C ");
    EXPECT_EQ(script->FormatCommand("42 1.5 10,20"), "\x08o42 \x08w1.5 \x08o10,20 ");
    // The leading space yields an empty word, which counts as a number and so gets its own escape
    // and space.
    EXPECT_EQ(script->FormatCommand(" kill"), "\x08o \x08tkill ");
    // The form of the word decides its kind, and some edges are easy to miss. An empty word and a
    // lone minus are numbers, while a bare "#" or "0x" is a string. A point may have a minus on
    // its first coordinate only, and command names must be in lower case, so "Set" is a string.
    struct Case
    {
        const char *word;
        ScriptValueKind kind;
    } cases[] = {
        {"12", TypeNumber},   {"-12", TypeNumber},  {"#ff", TypeNumber},    {"0x1F", TypeNumber},
        {"", TypeNumber},     {"-", TypeNumber},    {"1.5", TypeFloat},     {"-.5", TypeFloat},
        {".5", TypeFloat},    {"10,20", TypePoint}, {"-10,20", TypePoint},  {"10,-20", TypeString},
        {"5.", TypeString},   {"1.2.3", TypeString}, {"#", TypeString},     {"0x", TypeString},
        {"5x1", TypeString},  {"dust", TypeString}, {"Set", TypeString},    {"bubble", TypeFunction},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SBXScriptInterface::ClassifyCommandWord(c.word), c.kind) << c.word;
}

TEST_F(SBXScriptInterfaceTest, CreateAndDeleteByPixelAndIndex)
{
    // The result of create is the index of the new particle as text.
    int dust = std::stoi(Run("create dust 100,200"));
    ASSERT_GE(dust, 0);
    EXPECT_EQ(Sim().parts[dust].type, PT_DUST);
    // The map is indexed by row and then column, so the pixel 100,200 is found at [200][100].
    EXPECT_EQ(TYP(Sim().pmap[200][100]), PT_DUST);
    int stone = std::stoi(Run("create " + std::to_string(PT_STNE) + " 300,200"));
    EXPECT_EQ(Sim().parts[stone].type, PT_STNE);
    // An occupied pixel is refused.
    EXPECT_EQ(Run("create stne 300,200"), "-1");

    EXPECT_EQ(Run("delete 100,200"), "0");
    EXPECT_EQ(Sim().parts[dust].type, 0);
    // This removes by index, where the line before removed by pixel.
    EXPECT_EQ(Run("kill " + std::to_string(stone)), "0");
    EXPECT_EQ(Sim().parts[stone].type, 0);
}

TEST_F(SBXScriptInterfaceTest, SetBySelectorAndValue)
{
    int a = Create(PT_DUST, 10, 10);
    int b = Create(PT_DUST, 20, 10);
    int c = Create(PT_STNE, 30, 10);
    // The result of set is the number of particles changed, here both dust particles and the
    // stone.
    EXPECT_EQ(Run("set temp all 100C"), "3");
    // The suffix C is converted to kelvin: 100 + 273.15 = 373.15. The 212F below is the same
    // temperature, and a value without a suffix is stored as given.
    EXPECT_FLOAT_EQ(Sim().parts[c].temp, 373.15f);
    EXPECT_EQ(Run("set temp dust 212F"), "2");
    EXPECT_FLOAT_EQ(Sim().parts[a].temp, 373.15f);
    EXPECT_EQ(Run("set temp " + std::to_string(b) + " 300.5"), "1");
    EXPECT_FLOAT_EQ(Sim().parts[b].temp, 300.5f);
    EXPECT_EQ(Run("set life 30,10 2.9"), "1");
    // A fraction given to a whole-number property is cut off, so 2.9 becomes 2.
    EXPECT_EQ(Sim().parts[c].life, 2);
    EXPECT_EQ(Run("set ctype dust watr"), "2");
    EXPECT_EQ(Sim().parts[a].ctype, PT_WATR);
    EXPECT_EQ(Run("set dcolor stne #ff00ff00"), "1");
    // The colour does not fit a positive 32-bit int, but its bits come through the wrap unchanged.
    EXPECT_EQ(Sim().parts[c].dcolour, 0xff00ff00u);
    EXPECT_EQ(Run("set ctype all cake", -1), "Cake is a lie, not an element");

    // A type change goes through the simulation, so the maps follow.
    EXPECT_EQ(Run("set type 20,10 stne"), "1");
    EXPECT_EQ(Sim().parts[b].type, PT_STNE);
    EXPECT_EQ(TYP(Sim().pmap[10][20]), PT_STNE);
    // Nested: the particle made by "create" is the selector.
    EXPECT_EQ(Run("set type create dust 50,50 watr"), "1");
    EXPECT_EQ(TYP(Sim().pmap[50][50]), PT_WATR);
}

TEST_F(SBXScriptInterfaceTest, ResetAirTemperatureAndSparks)
{
    Sim().pressure[5][5] = 3.0f;
    Sim().velocityX[6][6] = 1.0f;
    Sim().velocityY[7][7] = -1.0f;
    EXPECT_EQ(Run("reset pressure"), "0");
    EXPECT_EQ(Sim().pressure[5][5], 0.0f);
    // The velocity is set beforehand to show that resetting the pressure leaves it alone.
    EXPECT_EQ(Sim().velocityX[6][6], 1.0f);
    EXPECT_EQ(Run("reset velocity"), "0");
    EXPECT_EQ(Sim().velocityX[6][6], 0.0f);
    EXPECT_EQ(Sim().velocityY[7][7], 0.0f);

    int metal = Create(PT_METL, 40, 40);
    Sim().parts[metal].temp = 999.0f;
    EXPECT_EQ(Run("reset temp"), "0");
    // The expected value is the default of the particle's element, not one fixed temperature.
    EXPECT_FLOAT_EQ(Sim().parts[metal].temp, Sim().elements[PT_METL].Temperature);

    int spark = Create(PT_SPRK, 40, 40);
    // The spark takes over the metal's particle instead of making a new one. The checks below
    // depend on that, as they go on using the metal's index.
    ASSERT_EQ(spark, metal);
    ASSERT_EQ(Sim().parts[metal].type, PT_SPRK);
    int stray = Create(PT_DUST, 60, 60);
    // Written straight into the particle to get a spark with ctype 0, which names no element to go
    // back to. The reset removes such a spark, whereas the one on metal becomes metal again.
    Sim().parts[stray].type = PT_SPRK;
    Sim().parts[stray].ctype = 0;
    Sim().wireless[3][0] = 1;
    EXPECT_EQ(Run("reset sparks"), "0");
    EXPECT_EQ(Sim().parts[metal].type, PT_METL);
    EXPECT_EQ(Sim().parts[metal].ctype, 0);
    EXPECT_EQ(Sim().parts[metal].life, 0);
    EXPECT_EQ(Sim().parts[stray].type, 0);
    EXPECT_EQ(Sim().wireless[3][0], 0);
}

TEST_F(SBXScriptInterfaceTest, BubbleLinksARingOfSoap)
{
    EXPECT_EQ(Run("bubble 100,100"), "0");
    // Holds the indices of the soap particles, whatever slots the simulation gave them.
    std::vector<int> ring;
    for (int i = 0; i < NPART; i++)
        if (Sim().parts[i].type == PT_SOAP)
            ring.push_back(i);
    // Fatal on failure, because the walk below starts from the first entry.
    ASSERT_EQ(ring.size(), 31u);
    // Going forward through tmp visits every particle once and comes back; tmp2 goes back.
    std::set<int> seen;
    int at = ring.front();
    for (int step = 0; step < 31; step++)
    {
        const Particle &part = Sim().parts[at];
        EXPECT_EQ(part.ctype, 7);
        // The next particle must point back at this one, so both directions are checked at every
        // link.
        EXPECT_EQ(Sim().parts[part.tmp].tmp2, at);
        // Particles sit on whole pixels, so the distance from the centre may be up to 1.5 off the
        // radius of 18.
        EXPECT_NEAR(std::hypot(part.x - 100.0f, part.y - 100.0f), 18.0f, 1.5f);
        seen.insert(at);
        at = part.tmp;
    }
    EXPECT_EQ(at, ring.front());
    // Together with the return to the start, 31 different indices in 31 steps show a single closed
    // ring; two smaller loops would give fewer.
    EXPECT_EQ(seen.size(), 31u);
}

TEST_F(SBXScriptInterfaceTest, ABubbleAtAnEdgeLinksOnlyWhatWasMade)
{
    EXPECT_EQ(Run("bubble 0,0"), "0");
    std::vector<int> ring;
    for (int i = 0; i < NPART; i++)
        if (Sim().parts[i].type == PT_SOAP)
            ring.push_back(i);
    ASSERT_FALSE(ring.empty());
    // Around the corner 0,0 much of the ring falls outside the simulation, so fewer than 31
    // particles can be made.
    ASSERT_LT(ring.size(), 31u);
    int at = ring.front();
    for (std::size_t step = 0; step < ring.size(); step++)
    {
        const Particle &part = Sim().parts[at];
        // Must hold before the link is used as an index: a particle that could not be made has
        // index -1.
        ASSERT_GE(part.tmp, 0);
        ASSERT_EQ(Sim().parts[part.tmp].type, PT_SOAP);
        EXPECT_EQ(Sim().parts[part.tmp].tmp2, at);
        at = part.tmp;
    }
    // As many steps as there are particles lead back to the start, so the gap left by the missing
    // ones is bridged.
    EXPECT_EQ(at, ring.front());
}

TEST_F(SBXScriptInterfaceTest, LoadOpensThePreviewAndQuitStopsTheEngine)
{
    EXPECT_EQ(Run("load 0", -1), "Invalid save ID");
    // The ID is refused before any preview is opened.
    EXPECT_EQ(controller->GetActivePreview(), nullptr);
    EXPECT_EQ(Run("load 5"), "0");
    const PreviewController *preview = controller->GetActivePreview();
    // Fatal on failure, since the pointer is used right after.
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetSaveID(), 5);
    EXPECT_EQ(preview->GetSaveDate(), 0);
    EXPECT_FALSE(preview->GetModel()->GetDoOpen());

    ui::Engine &engine = ui::Engine::Instance();
    bool wasRunning = engine.Running;
    // Set to true first, so that the false found below can only come from quit.
    engine.Running = true;
    EXPECT_EQ(Run("quit"), "0");
    EXPECT_FALSE(engine.Running);
    // Other tests in the process use the same engine.
    engine.Running = wasRunning;
}
