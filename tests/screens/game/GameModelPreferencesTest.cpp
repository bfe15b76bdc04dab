// The game model's start from the preferences and its preferences written at exit.
#include <sys/stat.h>

#include "graphics/RenderModes.h"
#include "graphics/Renderer.h"
#include "screens/game/Brush.h"
#include "screens/game/GameModelFixture.h"
#include "simulation/NewtonianGravity.h"
#include "simulation/Simulation.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Returns only the permission bits; the mask removes the file type that st_mode also carries. A
// file that cannot be read by stat gives 0, which fails a comparison with 0600.
mode_t Mode(const std::string &path)
{
    struct stat status{};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Lets expected values be written as JSON text. They then get the same number types as values read
// from a file, which matters because jsoncpp's comparison treats values of different types as
// unequal.
Json::Value Parse(const std::string &text)
{
    Json::Value value;
    std::istringstream in(text);
    in >> value;
    return value;
}
} // namespace

TEST_F(GameModelTest, AFirstRunStartsFromTheDefaultsAndWritesThemOwnerOnlyAtExit)
{
    // The defaults are only used without stored preferences, so this precondition is checked
    // before the model is built.
    ASSERT_TRUE(Client::Instance().IsFirstRun());
    GameModel &m = MakeModel();
    Renderer &ren = *m.GetRenderer();
    Simulation &sim = *m.GetSimulation();
    EXPECT_THAT(ren.GetRenderModes(), ElementsAre(RENDER_FIRE, RENDER_EFFE, RENDER_BASC));
    EXPECT_THAT(ren.GetDisplayModes(), IsEmpty());
    EXPECT_EQ(ren.GetColourMode(), 0u);
    EXPECT_FALSE(m.GetGravityGrid());
    EXPECT_TRUE(m.GetDecoration());
    EXPECT_EQ(m.GetEdgeMode(), 0);
    EXPECT_EQ(sim.edgeMode, 0);
    EXPECT_EQ(sim.newtonianGravity->enabled, 0);
    EXPECT_FALSE(m.GetAHeatEnable());
    EXPECT_EQ(sim.prettyPowder, 0);
    EXPECT_EQ(m.GetColourSelectorColour(), ui::Colour(200, 100, 50, 255));
    EXPECT_EQ(m.GetUndoHistoryLimit(), 5u);
    EXPECT_EQ(m.GetBrushID(), 0);
    EXPECT_EQ(m.GetBrushList().size(), 3u);
    EXPECT_EQ(m.GetUser().UserID, 0);
    EXPECT_EQ(m.GetActiveColourPreset(), -1);
    EXPECT_FALSE(m.GetColourSelectorVisibility());
    EXPECT_FLOAT_EQ(m.GetToolStrength(), 1.0f);
    EXPECT_THAT(m.GetColourPresets(),
                ElementsAre(ui::Colour(255, 255, 255, 255), ui::Colour(0, 255, 255, 255), ui::Colour(255, 0, 255, 255),
                            ui::Colour(255, 255, 0, 255), ui::Colour(255, 0, 0, 255), ui::Colour(0, 255, 0, 255),
                            ui::Colour(0, 0, 255, 255), ui::Colour(0, 0, 0, 255)));
    EXPECT_EQ(m.GetSave(), nullptr);
    EXPECT_EQ(m.GetClipboard(), nullptr);
    EXPECT_EQ(m.GetRedoHistory(), nullptr);
    EXPECT_TRUE(m.GetHistory().empty());

    const Json::Value written = WrittenAtExit();
    EXPECT_EQ(Mode("silt.pref"), 0600u);
    // The render modes are written as plain numbers in the renderer's order. The second,
    // 4278252144, is above 2147483647 and would not survive as a signed 32-bit number. An empty
    // display mode list is written as null, not as [].
    EXPECT_EQ(written["Renderer"], Parse(R"({"ColourMode": 0, "DisplayModes": null,
        "RenderModes": [258944, 4278252144, 67171201], "GravityField": false, "Decorations": true,
        "DebugMode": false})"));
    // The switches in this group are written as 0 or 1, while those of the renderer are true or
    // false. The comparison tells 0 from false, so the two forms are not interchangeable here.
    EXPECT_EQ(written["Simulation"], Parse(R"({"EdgeMode": 0, "NewtonianGravity": 0, "AmbientHeat": 0,
        "PrettyPowder": 0, "UndoHistoryLimit": 5})"));
    EXPECT_EQ(written["Decoration"], Parse(R"({"Red": 200, "Green": 100, "Blue": 50, "Alpha": 255})"));
    // Indexing a missing member gives null too, so membership is checked separately: the user with
    // ID 0 is written as an explicit null.
    EXPECT_TRUE(written.isMember("User"));
    EXPECT_TRUE(written["User"].isNull());
}

TEST_F(GameModelTest, ASecondRunStartsFromWhatTheFirstWroteAndFromHandEdits)
{
    MakeModel().SetUndoHistoryLimit(9);
    model->SetColourSelectorColour(ui::Colour(1, 2, 3, 4));
    WrittenAtExit();
    // Loads the file again, so that the next model starts from what was written and not from
    // values still held in memory.
    ReadPreferencesFile();
    EXPECT_EQ(MakeModel().GetUndoHistoryLimit(), 9u);
    EXPECT_EQ(model->GetColourSelectorColour(), ui::Colour(1, 2, 3, 4));
    model.reset();

    // Each value differs from its default, so a setting that was not read would show up in the
    // checks below.
    WritePreferences(R"({
        "Renderer": {"ColourMode": 16777216, "DisplayModes": [2], "RenderModes": [67171201],
                     "GravityField": true, "Decorations": false},
        "Simulation": {"EdgeMode": 1, "NewtonianGravity": 1, "AmbientHeat": 1, "PrettyPowder": 1,
                       "UndoHistoryLimit": 12},
        "Decoration": {"Red": 10, "Green": 20, "Blue": 30, "Alpha": 40},
        "User": {"ID": 77, "Username": "sam", "SessionID": "sid", "SessionKey": "skey", "Elevation": "Mod"}})");
    // Makes the existing file readable by others. A mode passed when opening a file counts only on
    // creation, so the check for 0600 after the exit shows that an existing file is tightened as
    // well.
    ASSERT_EQ(chmod("silt.pref", 0644), 0);
    GameModel &m = MakeModel();
    EXPECT_EQ(m.GetRenderer()->GetColourMode(), 16777216u);
    EXPECT_THAT(m.GetRenderer()->GetDisplayModes(), ElementsAre(2u));
    EXPECT_THAT(m.GetRenderer()->GetRenderModes(), ElementsAre(RENDER_BASC));
    EXPECT_TRUE(m.GetGravityGrid());
    EXPECT_FALSE(m.GetDecoration());
    EXPECT_EQ(m.GetEdgeMode(), 1);
    EXPECT_EQ(m.GetSimulation()->edgeMode, 1);
    EXPECT_EQ(m.GetSimulation()->wallMap[0][0], 8); // the solid border is drawn
    EXPECT_NE(m.GetSimulation()->newtonianGravity->enabled, 0);
    EXPECT_TRUE(m.GetAHeatEnable());
    EXPECT_EQ(m.GetSimulation()->prettyPowder, 1);
    EXPECT_EQ(m.GetColourSelectorColour(), ui::Colour(10, 20, 30, 40));
    EXPECT_EQ(m.GetUndoHistoryLimit(), 12u);
    const User user = m.GetUser();
    EXPECT_EQ(user.UserID, 77);
    EXPECT_EQ(user.Username, "sam");
    EXPECT_EQ(user.SessionID, "sid");
    EXPECT_EQ(user.SessionKey, "skey");
    EXPECT_EQ(user.UserElevation, User::ElevationModerator);

    const Json::Value written = WrittenAtExit();
    EXPECT_EQ(Mode("silt.pref"), 0600u);
    EXPECT_EQ(written["Simulation"]["NewtonianGravity"], Json::Value(1));
    EXPECT_EQ(written["Simulation"]["EdgeMode"], Json::Value(1));
    EXPECT_EQ(written["Renderer"]["DisplayModes"], Parse("[2]"));
    EXPECT_EQ(written["Renderer"]["Decorations"], Json::Value(false));
    EXPECT_EQ(written["User"]["ID"], Json::Value(77));
}

TEST_F(GameModelTest, TheWrittenEdgeModeIsTheModelsNotTheSimulations)
{
    MakeModel().SetEdgeMode(2);
    // Loading a save can change the simulation's edge mode. Writing the model's own value, 2 and
    // not 1, keeps such a change out of the user's preferences.
    model->GetSimulation()->edgeMode = 1;
    EXPECT_EQ(model->GetEdgeMode(), 2);
    EXPECT_EQ(WrittenAtExit()["Simulation"]["EdgeMode"], Json::Value(2));
}

TEST_F(GameModelTest, TheUndoHistoryLimitIsCappedAt200AsUnsigned)
{
    // As an unsigned number -1 is 4294967295, so it is capped at 200 like 500 is. There is no
    // lower bound: 0 is kept and means a limit of 0.
    const std::pair<const char *, unsigned> cases[] = {{"500", 200}, {"-1", 200}, {"0", 0}, {"200", 200}, {"7", 7}};
    for (const auto &[stored, expected] : cases)
    {
        WritePreferences(std::string(R"({"Simulation": {"UndoHistoryLimit": )") + stored + "}}");
        EXPECT_EQ(MakeModel().GetUndoHistoryLimit(), expected) << stored;
    }
}

TEST_F(GameModelTest, AStoredColourChannelAbove255Gives255AndOthersTheirLowEightBits)
{
    // Plain truncation would turn 300 into 44 and 256 into 0, so values above 255 are caught
    // first. Negative values pass that check and keep their low eight bits: -1 gives 255, and -255
    // gives 256 - 255 = 1.
    const std::pair<const char *, int> cases[] = {{"300", 255}, {"256", 255}, {"-1", 255}, {"0", 0}, {"-255", 1}};
    for (const auto &[stored, expected] : cases)
    {
        WritePreferences(std::string(R"({"Decoration": {"Red": )") + stored + "}}");
        const ui::Colour colour = MakeModel().GetColourSelectorColour();
        // Only the red channel is stored, so 100, 50 and 255 also show that each missing channel
        // falls back to its own default.
        EXPECT_EQ(colour, ui::Colour((unsigned char)expected, 100, 50, 255)) << stored;
    }
}

TEST_F(GameModelTest, EmptyOrUnreadableStoredModeListsKeepTheDefaults)
{
    // Three ways for a list to hold nothing usable: empty arrays, an array with text instead of
    // numbers next to a null, and a number where the whole group should be an object. In each case
    // the model is still built, with the default modes.
    const char *documents[] = {
        R"({"Renderer": {"RenderModes": [], "DisplayModes": []}})",
        R"({"Renderer": {"RenderModes": ["fire"], "DisplayModes": null}})",
        R"({"Renderer": 3})",
    };
    for (const char *document : documents)
    {
        WritePreferences(document);
        GameModel &m = MakeModel();
        EXPECT_THAT(m.GetRenderer()->GetRenderModes(), ElementsAre(RENDER_FIRE, RENDER_EFFE, RENDER_BASC)) << document;
        EXPECT_THAT(m.GetRenderer()->GetDisplayModes(), IsEmpty()) << document;
    }
}
