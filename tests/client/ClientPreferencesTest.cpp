// The preferences store on real files in a temporary folder, each test with its own
// Client (never the process-wide instance).
// Test labels: threads
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "NestedJson.h"
#include "TempFolder.h"
#include "client/Client.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Tests the preferences store by putting a document on disk, opening a Client on it and looking at
// the getters, the rewritten file or the error output. The Client loads its file when it is
// constructed and from then on works on its own copy in memory; WritePreferences or Shutdown puts
// that copy back on disk. So a second Client on the same path is the usual proof that a value was
// really saved. The later tests deal with files that could be read only in part, which are set
// aside under another name before the first write or, if that is impossible, left as they are.
Json::Value Parse(const std::string &text)
{
    Json::Value value;
    std::istringstream in(text);
    in >> value;
    return value;
}

class ClientPreferencesTest : public ::testing::Test
{
protected:
    // Replaces whatever an earlier Client of the same test wrote at this path, so one test can
    // open several documents in turn.
    std::unique_ptr<Client> Open(const std::string &text)
    {
        TempFolder::Write(file, text);
        return std::make_unique<Client>(file);
    }
    // Removes nothing itself. If an earlier step left a file, this Client loads it, so a test that
    // needs a true first run has to delete the file before.
    std::unique_ptr<Client> OpenMissing() { return std::make_unique<Client>(file); }

    // The document as the client writes it.
    Json::Value Written(Client &client)
    {
        // The result is parsed again, so comparisons with it look at values and not at layout or
        // member order.
        client.WritePreferences();
        return Parse(TempFolder::Read(file));
    }

    // Gives 0 when the file is missing, which cannot be mistaken for the expected 0600.
    static mode_t Mode(const std::string &path)
    {
        struct stat status{};
        return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    TempFolder folder;
    // Built from folder, so it has to be declared after it.
    std::string file = folder / "silt.pref";
};

// Holds one member for each kind of stored value. 4294967295 is the largest 32-bit unsigned number
// and too big for an int, 1e20 fits neither integer type, and Decoration is a plain number so that
// "Decoration.Red" leads through something that is no object.
const char *const Document = R"({
    "Scale": "2", "Fullscreen": null, "FastQuit": true, "Count": 7, "Zero": 0,
    "Big": 4294967295, "Negative": -3, "Real": 3.75, "HugeReal": 1e20,
    "Decoration": 3, "NullLevel": null, "Array": [1, 2],
    "Deep": {"A": {"B": {"C": 9}}},
    "Renderer": {"RenderModes": [1, 2, 3], "Mixed": [1, "two", 3], "Flags": [true, 0, 2.5],
                 "Signed": [-1, 2], "Obj": {"a": 1}, "Null": null}
})";

TEST_F(ClientPreferencesTest, ScalarGettersConvertByTheStoredTypeOrFallBack)
{
    struct Case
    {
        const char *key;
        std::string text;
        int integer;
        unsigned uinteger;
        double number;
        // Asking twice with opposite defaults separates a stored bool from a fallback: where the
        // columns differ, the default came back; where they agree, the value was converted.
        bool boolDefaultTrue, boolDefaultFalse;
    };
    // Defaults: "dflt", 42, 43, 4.5, and true or false for the two bool columns.
    const Case cases[] = {
        {"Missing", "dflt", 42, 43, 4.5, true, false},
        {"Scale", "2", 42, 43, 4.5, true, false},
        {"Fullscreen", "", 0, 0, 0.0, false, false},
        {"FastQuit", "true", 1, 1, 1.0, true, true},
        {"Count", "7", 7, 7, 7.0, true, true},
        {"Zero", "0", 0, 0, 0.0, false, false},
        {"Big", "4294967295", 42, 4294967295u, 4294967295.0, true, true},
        {"Negative", "-3", -3, 43, -3.0, true, true},
        {"Real", "3.75", 3, 3, 3.75, true, true},
        {"HugeReal", "1e+20", 42, 43, 1e20, true, true},
        {"Renderer", "dflt", 42, 43, 4.5, true, false},
        {"Array", "dflt", 42, 43, 4.5, true, false},
        {"Decoration.Red", "dflt", 42, 43, 4.5, true, false},
        {"Scale.X", "dflt", 42, 43, 4.5, true, false},
        {"NullLevel.X", "dflt", 42, 43, 4.5, true, false},
        {"Deep.A.B.C", "9", 9, 9, 9.0, true, true},
        {"Deep.A.Missing", "dflt", 42, 43, 4.5, true, false},
        {"Deep.A.B.C.D", "dflt", 42, 43, 4.5, true, false},
        {"Renderer.Null", "", 0, 0, 0.0, false, false},
    };
    auto client = Open(Document);
    EXPECT_FALSE(client->IsFirstRun());
    // A dotted key goes down one object per part, and the default is returned when a part is
    // missing or its parent is no object. "NullLevel.X" stops at the null and gives 42, while
    // "Renderer.Null" ends on a stored null and gives 0.
    for (const Case &c : cases)
    {
        EXPECT_EQ(client->GetPrefString(c.key, "dflt"), c.text) << c.key;
        EXPECT_EQ(client->GetPrefInteger(c.key, 42), c.integer) << c.key;
        EXPECT_EQ(client->GetPrefUInteger(c.key, 43), c.uinteger) << c.key;
        // Compares within a few units of the last place, as fits doubles that went through text.
        EXPECT_DOUBLE_EQ(client->GetPrefNumber(c.key, 4.5), c.number) << c.key;
        EXPECT_EQ(client->GetPrefBool(c.key, true), c.boolDefaultTrue) << c.key;
        EXPECT_EQ(client->GetPrefBool(c.key, false), c.boolDefaultFalse) << c.key;
    }
}

// Each element follows the rules of the scalar getters, but there are no defaults here: the result
// is either the full array or empty, so a caller cannot get a shortened list with shifted
// positions.
TEST_F(ClientPreferencesTest, ArrayGettersConvertEveryElementOrGiveNothing)
{
    auto client = Open(Document);
    EXPECT_THAT(client->GetPrefIntegerArray("Renderer.RenderModes"), ElementsAre(1, 2, 3));
    EXPECT_THAT(client->GetPrefUIntegerArray("Renderer.RenderModes"), ElementsAre(1u, 2u, 3u));
    EXPECT_THAT(client->GetPrefStringArray("Renderer.RenderModes"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(client->GetPrefNumberArray("Renderer.RenderModes"), ElementsAre(1.0, 2.0, 3.0));

    // One element that does not convert empties the whole result.
    EXPECT_THAT(client->GetPrefIntegerArray("Renderer.Mixed"), IsEmpty());
    // "two" has no bool value, although the numbers beside it do, so nothing is returned.
    EXPECT_THAT(client->GetPrefBoolArray("Renderer.Mixed"), IsEmpty());
    EXPECT_THAT(client->GetPrefNumberArray("Renderer.Mixed"), IsEmpty());
    // Every element here has a text form, so the same array that fails for numbers succeeds as
    // strings.
    EXPECT_THAT(client->GetPrefStringArray("Renderer.Mixed"), ElementsAre("1", "two", "3"));
    // The 2 would fit, but -1 has no unsigned value and empties the whole result.
    EXPECT_THAT(client->GetPrefUIntegerArray("Renderer.Signed"), IsEmpty());
    EXPECT_THAT(client->GetPrefIntegerArray("Renderer.Signed"), ElementsAre(-1, 2));

    // A bool counts as 1 or 0, and 2.5 is cut to 2.
    EXPECT_THAT(client->GetPrefIntegerArray("Renderer.Flags"), ElementsAre(1, 0, 2));
    // Any number other than zero is true, so 2.5 is true.
    EXPECT_THAT(client->GetPrefBoolArray("Renderer.Flags"), ElementsAre(true, false, true));
    EXPECT_THAT(client->GetPrefStringArray("Renderer.Flags"), ElementsAre("true", "0", "2.5"));
    EXPECT_THAT(client->GetPrefNumberArray("Renderer.Flags"), ElementsAre(1.0, 0.0, 2.5));

    // None of these is an array: an object, a missing key, a text, a number, a null and a path
    // through a number. A single value is not treated as an array of one.
    for (const char *key : {"Renderer.Obj", "Missing", "Scale", "Count", "Fullscreen", "Decoration.Red"})
    {
        EXPECT_THAT(client->GetPrefIntegerArray(key), IsEmpty()) << key;
        EXPECT_THAT(client->GetPrefStringArray(key), IsEmpty()) << key;
        EXPECT_THAT(client->GetPrefBoolArray(key), IsEmpty()) << key;
    }
}

// Missing levels and null ones are made into objects on the way down. A level holding any other
// value stops the set, and the document stays as it was: with "Mode": 5 the key
// "Renderer.Mode.Sub" changes nothing.
TEST_F(ClientPreferencesTest, SettersBuildLevelsAndChangeNothingThroughANonObject)
{
    struct Set
    {
        const char *key;
        Json::Value value;
    };
    struct Case
    {
        const char *before; // file text; empty for no file
        // Applied in order to one client, so a later set meets the levels the earlier ones built:
        // Green joins Red instead of replacing the object.
        std::vector<Set> sets;
        // "User": null appears in every object because writing fills in that member when nobody is
        // logged in, even over a 7. A document whose root is an array can hold no members and is
        // written back unchanged.
        const char *after; // the written document
    };
    const Case cases[] = {
        {"", {{"Decoration.Red", 200}}, R"({"Decoration": {"Red": 200}, "User": null})"},
        {"", {{"Decoration.Red", 200}, {"Decoration.Green", 100}},
         R"({"Decoration": {"Red": 200, "Green": 100}, "User": null})"},
        {"", {{"a.b.c", true}}, R"({"a": {"b": {"c": true}}, "User": null})"},
        {"", {{"Scale", 2}, {"Scale", "two"}}, R"({"Scale": "two", "User": null})"},
        {R"({"Decoration": 3})", {{"Decoration.Red", 1}}, R"({"Decoration": 3, "User": null})"},
        {R"({"Renderer": {"Mode": 5, "Keep": 1}})", {{"Renderer.Mode.Sub", 1}},
         R"({"Renderer": {"Mode": 5, "Keep": 1}, "User": null})"},
        {R"({"Renderer": {"Mode": 5}})", {{"Renderer.Other.Sub", 1}},
         R"({"Renderer": {"Mode": 5, "Other": {"Sub": 1}}, "User": null})"},
        {R"({"NullLevel": null})", {{"NullLevel.X", false}}, R"({"NullLevel": {"X": false}, "User": null})"},
        {R"([1, 2])", {{"Scale", 2}, {"a.b", 1}}, R"([1, 2])"},
        {R"({"User": 7, "Keep": "yes"})", {}, R"({"User": null, "Keep": "yes"})"},
    };
    for (const Case &c : cases)
    {
        // Deletes the file of the previous round; without this, a round that wants no file would
        // load the old one.
        std::filesystem::remove(file);
        // A first character of zero means an empty text, the sign for starting without a file.
        auto client = *c.before ? Open(c.before) : OpenMissing();
        for (const Set &set : c.sets)
            client->SetPref(set.key, set.value);
        EXPECT_EQ(Written(*client), Parse(c.after)) << c.before;
    }
}

// An empty array is stored as null, and since null is no array, the array getters read it back as
// an empty list.
TEST_F(ClientPreferencesTest, SetPrefArrayStoresElementsInOrderAndNullWhenEmpty)
{
    auto client = OpenMissing();
    client->SetPrefArray("Renderer.RenderModes", {Json::Value(7u), Json::Value(3u)});
    client->SetPrefArray("Favorites", {});
    client->SetPrefArray("Console.History", {Json::Value("one"), Json::Value("two")});
    EXPECT_THAT(client->GetPrefUIntegerArray("Renderer.RenderModes"), ElementsAre(7u, 3u));
    EXPECT_THAT(client->GetPrefStringArray("Favorites"), IsEmpty());
    EXPECT_EQ(Written(*client), Parse(R"({"Renderer": {"RenderModes": [7, 3]}, "Favorites": null,
                                          "Console": {"History": ["one", "two"]}, "User": null})"));
}

// These helpers are static and work on the document passed in, so no client or file is involved.
TEST_F(ClientPreferencesTest, LookupAndTreeHelpersWorkOnTheDocumentGiven)
{
    const Json::Value document = Parse(R"({"a": {"b": 1}, "n": 5})");
    EXPECT_EQ(Client::LookupPref(document, "a.b", 0), Json::Value(1));
    EXPECT_EQ(Client::LookupPref(document, "n.b", "d"), Json::Value("d"));
    EXPECT_EQ(Client::LookupPref(Json::Value(), "x", 3), Json::Value(3));
    // The document is const, so the change comes back as the returned tree: c appears beside b,
    // and n is carried over.
    EXPECT_EQ(Client::SetPrefInTree(document, "a.c", 2), Parse(R"({"a": {"b": 1, "c": 2}, "n": 5})"));
    // Reports by an exception what SetPref on a client passes over quietly: n holds 5 and cannot
    // take a member.
    EXPECT_THROW(Client::SetPrefInTree(document, "n.b", 2), std::exception);
}

// The flag depends on whether a file was there to read, not on whether its content was valid:
// broken JSON and an empty object both count as an earlier run.
TEST_F(ClientPreferencesTest, FirstRunOnlyWithoutAReadableFile)
{
    auto missing = OpenMissing();
    EXPECT_TRUE(missing->IsFirstRun());
    EXPECT_EQ(missing->GetPrefInteger("Simulation.UndoHistoryLimit", 5), 5);
    EXPECT_THAT(missing->GetPrefUIntegerArray("Renderer.RenderModes"), IsEmpty());
    EXPECT_EQ(missing->GetAuthUser().UserID, 0);

    // A file that is no valid JSON is no first run; nobody is loaded and nothing ends.
    testing::internal::CaptureStderr();
    auto broken = Open(R"({"Scale": 2, "User": {"ID": 5)");
    // Ends the capture and drops the text, which only keeps the reader's complaint out of the test
    // output.
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(broken->IsFirstRun());
    EXPECT_EQ(broken->GetAuthUser().UserID, 0);

    auto empty = Open("{}");
    EXPECT_FALSE(empty->IsFirstRun());
}

// Checks both sides of the limit: a document nested exactly to it loads in full, while one level
// more stops the reader.
TEST_F(ClientPreferencesTest, AFileNestedPastTheReadersLimitLoadsNobodyAndEndsNothing)
{
    using nestedjson::ReaderDepthLimit;
    const std::string user = R"("User": {"ID": 12, "Username": "ann"}, "Scale": 2,)";
    // Runs once with nested arrays and once with nested objects.
    for (const bool objects : {false, true})
    {
        auto deepest = Open(nestedjson::WithDeepMember(user, ReaderDepthLimit, objects));
        EXPECT_EQ(deepest->GetAuthUser().UserID, 12);
        deepest->WritePreferences();
        // A new Client reads from disk, so this shows that the written form stays within the
        // reader's limit too.
        EXPECT_EQ(Client(file).GetPrefInteger("Scale", 1), 2) << "what was written reads back";

        testing::internal::CaptureStderr();
        auto tooDeep = Open(nestedjson::WithDeepMember(user, ReaderDepthLimit + 1, objects));
        // The parser reports excessive depth with an exception that names its stackLimit; finding
        // that text shows that it was caught and printed.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), ::testing::HasSubstr("stackLimit"));
        EXPECT_FALSE(tooDeep->IsFirstRun());
        // The user's block stands ahead of the deep member, but a document that failed to read
        // loads nobody even so.
        EXPECT_EQ(tooDeep->GetAuthUser().UserID, 0);
        // What was read before the reader stopped is written so that it reads again.
        tooDeep->WritePreferences();
        testing::internal::CaptureStderr();
        // Scale comes before the deep member, so it had been read when the reader stopped and is
        // part of what was written.
        EXPECT_EQ(Client(file).GetPrefInteger("Scale", 1), 2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

// Only the exact texts "Admin" and "Mod" raise the elevation. Longer words, lower case and null
// all give none, so an unknown text never grants rights.
TEST_F(ClientPreferencesTest, ReadsTheUserBlockAndItsElevationTexts)
{
    struct Case
    {
        const char *elevation;
        int expected;
    };
    const Case cases[] = {{"\"Admin\"", User::ElevationAdmin}, {"\"Mod\"", User::ElevationModerator},
                          {"\"None\"", User::ElevationNone},   {"\"Administrator\"", User::ElevationNone},
                          {"\"Moderator\"", User::ElevationNone}, {"\"admin\"", User::ElevationNone},
                          {"null", User::ElevationNone}};
    for (const Case &c : cases)
    {
        // Each elevation brings its own JSON quotes, which lets the null case go in without them.
        auto client = Open(std::string(R"({"User": {"ID": 12, "Username": "ann", "SessionID": "sid",
                                           "SessionKey": "key", "Elevation": )") +
                           c.elevation + "}}");
        const User user = client->GetAuthUser();
        EXPECT_EQ(user.UserID, 12) << c.elevation;
        EXPECT_EQ(user.Username, "ann");
        EXPECT_EQ(user.SessionID, "sid");
        EXPECT_EQ(user.SessionKey, "key");
        EXPECT_EQ(user.UserElevation, c.expected) << c.elevation;
    }

    // A member of the wrong type loads nobody; missing members read as 0 and empty.
    auto wrong = Open(R"({"User": {"ID": "12", "Username": "ann"}})");
    // The text "12" is not converted to a number. The whole user is rejected with it, including
    // the name, which was valid.
    EXPECT_EQ(wrong->GetAuthUser().UserID, 0);
    EXPECT_EQ(wrong->GetAuthUser().Username, "");
    auto partial = Open(R"({"User": {"ID": 4}})");
    EXPECT_EQ(partial->GetAuthUser().UserID, 4);
    EXPECT_EQ(partial->GetAuthUser().UserElevation, User::ElevationNone);
}

TEST_F(ClientPreferencesTest, WritesAndReadsBackSettingsAndTheUser)
{
    // "Extra" is a member that the client has no field for. It has to come back in the written
    // file, so the user's block is updated in place and not built anew.
    auto first = Open(R"({"User": {"ID": 12, "Username": "ann", "SessionID": "sid", "SessionKey": "key",
                                   "Elevation": "Mod", "Extra": 1}, "Scale": 2})");
    first->SetPref("Renderer.ColourMode", Json::Value(5u));
    first->SetPref("Prop.Value", "text");
    EXPECT_EQ(Written(*first), Parse(R"({"User": {"ID": 12, "Username": "ann", "SessionID": "sid",
                                          "SessionKey": "key", "Elevation": "Mod", "Extra": 1},
                                          "Scale": 2, "Renderer": {"ColourMode": 5},
                                          "Prop": {"Value": "text"}})"));
    // Opens the same path while the first client still exists; each holds its own document, so
    // this one shows what is on disk.
    Client second(file);
    EXPECT_FALSE(second.IsFirstRun());
    EXPECT_EQ(second.GetAuthUser().UserID, 12);
    EXPECT_EQ(second.GetAuthUser().UserElevation, User::ElevationModerator);
    EXPECT_EQ(second.GetPrefUInteger("Renderer.ColourMode", 0), 5u);
    EXPECT_EQ(second.GetPrefString("Prop.Value", ""), "text");

    // Nobody logged in: the block is written as null and loads nobody.
    auto loggedOut = Open(R"({"Scale": 1})");
    EXPECT_EQ(Written(*loggedOut), Parse(R"({"Scale": 1, "User": null})"));
    EXPECT_EQ(Client(file).GetAuthUser().UserID, 0);
}

// Strings are treated as bytes, not as checked UTF-8: even sequences that are not valid must come
// back unchanged, both as values and as member names.
TEST_F(ClientPreferencesTest, TextsKeepEveryByteThroughAWriteAndARead)
{
    // The first text is split in two literals because the letters after \xf5 are hex digits and
    // would be taken into the escape. The one with a zero byte passes its length of 6, since the
    // zero would otherwise end it after the "a".
    const std::string texts[] = {
        "ab\xf5" "cdef",           // a lead byte of four with too few followers
        "tail\xc3",                // a sequence cut off at the end
        "\xe2\x82",                // a sequence cut off alone
        "\xff\xfe\x80",           // bytes that begin nothing
        "\xc0\xaf",                // an overlong form of "/"
        "\xed\xa0\x80",           // a surrogate half written as UTF-8
        "\xf4\x90\x80\x80",       // beyond the last code point
        "\xc3\xa9 \xf0\x9f\x98\x80", // valid two- and four-byte sequences
        std::string("a\0b\x01\x1f\x7f", 6),
        "\"quoted\" \\ / \t\n",
    };
    for (const std::string &text : texts)
    {
        // Prints the text with its odd bytes escaped, so a failure names the round it happened in.
        SCOPED_TRACE(::testing::PrintToString(text));
        // Set by the program, written, read back.
        auto setter = OpenMissing();
        setter->SetPref("Prop.Value", Json::Value(text));
        setter->SetPrefArray("Console.History", {Json::Value(text), Json::Value("next")});
        // Uses the text as a key as well, which puts the same bytes through the writing and
        // reading of member names.
        setter->SetPref(text, Json::Value(1));
        setter->WritePreferences();
        Client reader(file);
        EXPECT_EQ(reader.GetPrefString("Prop.Value", ""), text);
        EXPECT_THAT(reader.GetPrefStringArray("Console.History"), ElementsAre(text, "next"));
        // A dot would split the key into levels; none of these texts has one, so each round
        // expects 1.
        EXPECT_EQ(reader.GetPrefInteger(text, 0), text.find('.') == std::string::npos ? 1 : 0);

        // Held in the file as its bytes, read, written again and read once more.
        const std::string held = TempFolder::Read(file);
        // Nothing was changed since the load, so writing must give the same bytes again. A form
        // that grew or shifted with each save would fail here.
        reader.WritePreferences();
        EXPECT_EQ(TempFolder::Read(file), held);
        EXPECT_EQ(Client(file).GetPrefString("Prop.Value", ""), text);
    }
}

// The file can hold a session, so it ends up as 0600 whatever its mode was. This differs from
// WriteFile, which keeps the mode of the file it replaces.
TEST_F(ClientPreferencesTest, TheFileIsOwnerOnlyEvenWhenItWasReadableBefore)
{
    auto fresh = OpenMissing();
    fresh->WritePreferences();
    EXPECT_EQ(Mode(file), 0600u);

    TempFolder::Write(file, R"({"User": {"ID": 3, "SessionID": "secret", "SessionKey": "key"}})");
    // Opens the file to other readers first, so the check below proves that the write tightened
    // the mode.
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    auto existing = std::make_unique<Client>(file);
    existing->WritePreferences();
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(Parse(TempFolder::Read(file))["User"]["SessionID"], Json::Value("secret"));

    // Only the file itself is left in the folder: no temporary file remains.
    int entries = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder.path))
        entries++;
    EXPECT_EQ(entries, 1);
}

TEST_F(ClientPreferencesTest, ALinkInPlaceOfTheFileIsReplacedNotFollowed)
{
    const std::string victim = folder / "victim";
    TempFolder::Write(victim, R"({"Scale": 2})");
    ASSERT_EQ(symlink(victim.c_str(), file.c_str()), 0);
    auto client = std::make_unique<Client>(file);
    // Loading follows the link and finds the victim's value; only the write treats the link itself
    // as the thing to replace.
    EXPECT_EQ(client->GetPrefInteger("Scale", 1), 2);
    client->SetPref("Scale", 1);
    client->WritePreferences();
    EXPECT_EQ(TempFolder::Read(victim), R"({"Scale": 2})");
    // Looks at the name itself without following links, so it holds only if the link has become a
    // file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_EQ(Client(file).GetPrefInteger("Scale", 0), 1);
}

// Each reload starts from nothing: settings, user and flag of the earlier document must not shine
// through where the new file has no such member.
TEST_F(ClientPreferencesTest, ReloadingReplacesTheDocumentTheUserAndTheFirstRunFlag)
{
    auto client = Open(R"({"Scale": 2, "User": {"ID": 5, "Username": "ann"}})");
    EXPECT_FALSE(client->IsFirstRun());
    TempFolder::Write(file, R"({"FastQuit": false})");
    client->ReloadPreferences();
    // The new file has no Scale, so the default 1 comes back and not the 2 loaded before.
    EXPECT_EQ(client->GetPrefInteger("Scale", 1), 1);
    EXPECT_FALSE(client->GetPrefBool("FastQuit", true));
    EXPECT_EQ(client->GetAuthUser().UserID, 0);
    std::filesystem::remove(file);
    client->ReloadPreferences();
    EXPECT_TRUE(client->IsFirstRun());
    // The file said false before it was deleted; the default true shows that the old document was
    // dropped.
    EXPECT_TRUE(client->GetPrefBool("FastQuit", true));
}

TEST_F(ClientPreferencesTest, AnUnwritableFolderSavesNothingSilently)
{
    // The parent folder does not exist. Both the explicit write and the one made by Shutdown have
    // to fail without creating it and without ending the program.
    Client client(folder / "missing/silt.pref");
    client.SetPref("Scale", 2);
    client.WritePreferences();
    client.Shutdown();
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(ClientPreferencesTest, InitialiseClearsAStoredUpdateFlag)
{
    auto client = Open(R"({"version": {"update": true}, "Scale": 2})");
    client->Initialise("");
    // The default is true, so false can only come from the value that Initialise stored.
    EXPECT_FALSE(client->GetPrefBool("version.update", true));
    EXPECT_EQ(Written(*client), Parse(R"({"version": {"update": false}, "Scale": 2, "User": null})"));

    auto untouched = Open(R"({"Scale": 2})");
    untouched->Initialise("");
    // A file without the flag gets none: Initialise lowers one that exists and adds no "version"
    // block.
    EXPECT_EQ(Written(*untouched), Parse(R"({"Scale": 2, "User": null})"));
}

TEST_F(ClientPreferencesTest, ShutdownWritesThePreferences)
{
    auto client = OpenMissing();
    client->SetPref("FastQuit", false);
    client->Shutdown();
    EXPECT_EQ(Parse(TempFolder::Read(file)), Parse(R"({"FastQuit": false, "User": null})"));
}

// Setting, reading and writing run at the same time on one client, so the store has to guard its
// document itself. Each thread counts under its own key, and a lost update would show in the final
// numbers.
TEST_F(ClientPreferencesTest, AWorkerThreadMaySetAndWriteWhileTheMainThreadReads)
{
    auto client = OpenMissing();
    std::thread worker([&] {
        for (int i = 0; i < 200; i++)
        {
            client->SetPref("version.update", i % 2 == 0);
            client->SetPref("Worker.Count", i);
            // Saves at 0, 50, 100 and 150, so writes fall between the sets of both threads.
            if (i % 50 == 0)
                client->WritePreferences();
        }
    });
    for (int i = 0; i < 200; i++)
    {
        client->SetPref("Main.Count", i);
        // The values depend on timing and are ignored; the calls are here to read while the other
        // thread changes the tree.
        client->GetPrefBool("version.update", false);
        // "Worker" is an object, or missing at first, so the result is empty; the lookup still
        // walks the part of the tree that the worker is changing.
        client->GetPrefIntegerArray("Worker");
    }
    // Only after this are the counters final: both loops end with 199.
    worker.join();
    EXPECT_EQ(client->GetPrefInteger("Worker.Count", 0), 199);
    EXPECT_EQ(client->GetPrefInteger("Main.Count", 0), 199);
    client->WritePreferences();
    EXPECT_EQ(Client(file).GetPrefInteger("Worker.Count", 0), 199);
}

// Stands apart from the preferences fixture because the client needs no document here; its
// preferences file is never created before the reads.
class ClientFilesTest : public ::testing::Test
{
protected:
    TempFolder folder;
    Client client{folder / "silt.pref"};
};

TEST_F(ClientFilesTest, ReadsWholeRegularFilesAndNothingElse)
{
    // The length 5 is passed because the zero byte would otherwise end the text after the "a". The
    // 0xff and the line break must come through unchanged too.
    const std::string bytes("a\0b\xff\n", 5);
    TempFolder::Write(folder / "data", bytes);
    TempFolder::Write(folder / "empty", "");
    std::filesystem::create_directories(folder / "dir.kvs");

    EXPECT_TRUE(client.FileExists(folder / "data"));
    EXPECT_THAT(client.ReadFile(folder / "data"), ElementsAre('a', 0, 'b', 0xff, '\n'));
    EXPECT_TRUE(client.FileExists(folder / "empty"));
    // An empty file and a missing one both read as nothing; FileExists is what tells them apart.
    EXPECT_THAT(client.ReadFile(folder / "empty"), IsEmpty());
    EXPECT_FALSE(client.FileExists(folder / "missing"));
    EXPECT_THAT(client.ReadFile(folder / "missing"), IsEmpty());
    // A directory reads as empty, even with a name that looks like a save.
    EXPECT_THAT(client.ReadFile(folder / "dir.kvs"), IsEmpty());
}
} // namespace

// A partly read file would lose its unread rest on the next save. So the first write puts the
// original text aside byte for byte and then writes what was understood.
TEST_F(ClientPreferencesTest, AFileThatDidNotReadWholeIsKeptAsItWasBeforeTheFirstWrite)
{
    struct Case
    {
        const char *what;
        std::string text;
    };
    const std::string user = R"("User": {"ID": 12, "Username": "ann"}, "Scale": 2,)";
    const Case cases[] = {
        // JSON's grammar allows a lone surrogate escape; the reader stops at it.
        {"a lone surrogate", "{\"Scale\": 2, \"Name\": \"\\ud800\", \"After\": [1, 2],\n\t\"Last\": true}\n"},
        {"text after the document", "{\"Scale\": 2}\n{\"Scale\": 3, \"Other\": true}\n"},
        {"nested past the reader's limit", nestedjson::WithDeepMember(user, nestedjson::ReaderDepthLimit + 1, true)},
    };
    const std::string kept = file + ".unreadable";
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        // Clears the name for the next round; an earlier kept file is not replaced, and the new
        // one would get a number instead.
        std::filesystem::remove(kept);
        testing::internal::CaptureStderr();
        auto client = Open(c.text);
        testing::internal::GetCapturedStderr();
        // In all three texts Scale comes before the place where the reader stops, so it is
        // available although the rest is not.
        EXPECT_EQ(client->GetPrefInteger("Scale", 1), 2);
        client->SetPref("Added", 5);

        testing::internal::CaptureStderr();
        client->WritePreferences();
        // The message comes with the write and not with the load: a run that never saves leaves
        // the folder as it was.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), ::testing::HasSubstr("kept as " + kept));
        EXPECT_EQ(TempFolder::Read(kept), c.text);
        EXPECT_EQ(Mode(kept), 0600u) << "the file may hold a session key";
        EXPECT_EQ(Client(file).GetPrefInteger("Added", 0), 5) << "what was read is written";

        // Kept once: a second write, and a run that reads the written file whole, keep nothing.
        testing::internal::CaptureStderr();
        client->WritePreferences();
        // This Client loads the file just written, which is whole, and so it has nothing to set
        // aside.
        Client(file).WritePreferences();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(TempFolder::Read(kept), c.text);
        EXPECT_FALSE(std::filesystem::exists(kept + "-2"));
    }
}

// Each of the two unreadable files is the only copy of its content, so the second takes the next
// free name, "-2", and leaves the first alone.
TEST_F(ClientPreferencesTest, AKeptFileNeverReplacesAnEarlierOneAndAFileThatReadsWholeIsNotKept)
{
    const std::string first = "{\"A\": \"\\udbff\", \"B\": 1}", second = "{\"A\": \"\\ud800x\", \"C\": 2}";
    testing::internal::CaptureStderr();
    // The client lives just for this statement, which is enough: it loads, sets the file aside and
    // writes.
    Open(first)->WritePreferences();
    Open(second)->WritePreferences();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(TempFolder::Read(file + ".unreadable"), first);
    EXPECT_EQ(TempFolder::Read(file + ".unreadable-2"), second);

    std::filesystem::remove(file + ".unreadable");
    std::filesystem::remove(file + ".unreadable-2");
    // From here on the files read whole: the first is valid JSON, and OpenMissing then loads what
    // that client wrote.
    Open(Document)->WritePreferences();
    OpenMissing()->WritePreferences();
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path))
        names.push_back(entry.path().filename().string());
    // The listing would show any kept copy or temporary file; a single expected name makes the
    // iterator's order irrelevant.
    EXPECT_THAT(names, ElementsAre("silt.pref"));
}

TEST_F(ClientPreferencesTest, AFileThatCannotBeKeptIsNotWrittenOver)
{
    const std::string text = "{\"A\": \"\\ud800\", \"B\": 1}";
    auto client = Open(text);
    // Folders take the kept name and every numbered one.
    std::filesystem::create_directories(file + ".unreadable");
    // With the plain name this makes 100 taken names, from ".unreadable" and "-2" up to "-100", so
    // the search for a free one has to give up.
    for (int number = 2; number <= 100; number++)
        std::filesystem::create_directories(file + ".unreadable-" + std::to_string(number));
    testing::internal::CaptureStderr();
    client->WritePreferences();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), ::testing::HasSubstr("it is not written"));
    // The file on disk is still the only full copy, so saving the new settings is given up in its
    // favour.
    EXPECT_EQ(TempFolder::Read(file), text);
    // Nothing was put inside the folder that holds the name either.
    EXPECT_TRUE(std::filesystem::is_empty(file + ".unreadable"));
}

TEST_F(ClientPreferencesTest, ADeepDocumentIsWrittenNoLargerThanItReadsAndReadsAgain)
{
    // Each level has a few members beside the one that goes deeper: written with a tab for
    // every level on every line, the file would grow with the square of its depth.
    const int levels = nestedjson::ReaderDepthLimit - 3;
    std::string text = "{\"Scale\": 2, ";
    // Opens levels - 1 nested objects inside the outer one. For levels = 3 that is two "a"
    // objects, with "z" in the innermost.
    for (int i = 1; i < levels; i++)
        text += "\"n\": [1, 2, 3, 4, 5, 6, 7, 8], \"t\": \"level\", \"a\": {";
    text += "\"z\": 0";
    // Closes the nested objects and then the outer one. The parentheses around the arguments pick
    // the constructor that repeats one character a given number of times.
    text += std::string(std::size_t(levels - 1), '}') + "}";

    auto client = Open(text);
    const std::size_t read = TempFolder::Read(file).size();
    client->WritePreferences();
    const std::string written = TempFolder::Read(file);
    // The text read has no indentation, so staying within its size means that the writer leaves it
    // out for a document this deep.
    EXPECT_LE(written.size(), read) << "the file grows by " << written.size() / read << " times";
    EXPECT_FALSE(std::filesystem::exists(file + ".unreadable")) << "the file read whole";

    testing::internal::CaptureStderr();
    Client again(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(again.GetPrefInteger("Scale", 1), 2);
    again.WritePreferences();
    // Writing again gives the same bytes, so the size cannot creep up from one run to the next.
    EXPECT_EQ(TempFolder::Read(file), written);

    // A shallow document is still written indented, a line for each value.
    Open("{\"A\": {\"B\": {\"C\": {\"D\": 1}}}}")->WritePreferences();
    // D lies inside four objects, hence four tabs. As the last member it has no comma before the
    // line break.
    EXPECT_THAT(TempFolder::Read(file), ::testing::HasSubstr("\n\t\t\t\t\"D\" : 1\n"));
}
