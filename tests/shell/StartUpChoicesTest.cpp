/*
 * Builds command lines as word lists, passes them with a preference store to ChooseStartUp, and
 * checks both the returned choices and what the store holds afterwards. ArgumentsOf sends the
 * words through ParseArguments, so parsing is tested along the way. A test often makes several
 * calls on one store, so each expectation depends on what the calls before it stored. The last
 * test repeats the combined case on a real Client with a preference file.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <cstdio>
#include <string>
#include <vector>

#include "StartUpChoices.h"
#include "client/Client.h"

namespace
{
// The preference operations of the client over a plain document.
struct FakePreferences
{
    // Starts as an empty object, so each key counts as missing until a test or SetPref writes it.
    Json::Value document{Json::objectValue};

    int GetPrefInteger(const std::string &key, int fallback) const
    {
        // The type is tested before the conversion, because asInt fails on a string; a value of
        // another type gives the fallback, just like a missing key.
        return document.isMember(key) && document[key].isInt() ? document[key].asInt() : fallback;
    }
    bool GetPrefBool(const std::string &key, bool fallback) const
    {
        return document.isMember(key) && document[key].isBool() ? document[key].asBool() : fallback;
    }
    std::string GetPrefString(const std::string &key, const std::string &fallback) const
    {
        return document.isMember(key) && document[key].isString() ? document[key].asString() : fallback;
    }
    void SetPref(const std::string &key, const Json::Value &value) { document[key] = value; }
};

Arguments ArgumentsOf(std::vector<std::string> words)
{
    // By convention the first entry of argv is the program name, so the words under test begin at
    // index 1.
    words.insert(words.begin(), "siltbox");
    std::vector<char *> argv;
    // The pointers are taken after the insert, which may move the strings, and they point into
    // words, which ends with this function.
    for (std::string &word : words)
        argv.push_back(word.data());
    return ParseArguments(int(argv.size()), argv.data());
}
} // namespace

TEST(StartUpChoices, ScaleFromArgumentOrPreference)
{
    FakePreferences preferences;
    preferences.document["Scale"] = 2;
    EXPECT_EQ(ChooseStartUp(ArgumentsOf({}), preferences).scale, 2);

    // The argument wins over the stored 2 and replaces it. The raw 7 is kept in both places; only
    // ValidScale turns it into 1.
    const StartUpChoices seven = ChooseStartUp(ArgumentsOf({"scale:7"}), preferences);
    EXPECT_EQ(seven.scale, 7);
    EXPECT_EQ(ValidScale(seven.scale), 1);
    EXPECT_EQ(preferences.document["Scale"].asInt(), 7);

    // A scale that reads as no number stores 0 and opens at 1.
    EXPECT_EQ(ValidScale(ChooseStartUp(ArgumentsOf({"scale:two"}), preferences).scale), 1);
    EXPECT_EQ(preferences.document["Scale"].asInt(), 0);
    EXPECT_EQ(ValidScale(2), 2);
}

TEST(StartUpChoices, KioskStoresFullScreen)
{
    FakePreferences preferences;
    EXPECT_FALSE(ChooseStartUp(ArgumentsOf({}), preferences).fullscreen);
    // Falling back to the default must not write it to the store.
    EXPECT_FALSE(preferences.document.isMember("Fullscreen"));
    const StartUpChoices kiosk = ChooseStartUp(ArgumentsOf({"scale:2", "kiosk"}), preferences);
    EXPECT_TRUE(kiosk.fullscreen);
    EXPECT_EQ(kiosk.scale, 2);
    EXPECT_TRUE(preferences.document["Fullscreen"].asBool());
    EXPECT_EQ(preferences.document["Scale"].asInt(), 2);
    // Stored, it holds for later runs.
    EXPECT_TRUE(ChooseStartUp(ArgumentsOf({}), preferences).fullscreen);
}

TEST(StartUpChoices, Proxy)
{
    FakePreferences preferences;
    preferences.document["Proxy"] = "stored:3128";
    // "proxy:" alone counts as not given: the stored proxy is used.
    EXPECT_EQ(ChooseStartUp(ArgumentsOf({"proxy:"}), preferences).proxy, "stored:3128");
    EXPECT_EQ(preferences.document["Proxy"].asString(), "stored:3128");

    // Only the first colon separates name from value, so the port stays part of the value.
    EXPECT_EQ(ChooseStartUp(ArgumentsOf({"proxy:host:8080"}), preferences).proxy, "host:8080");
    EXPECT_EQ(preferences.document["Proxy"].asString(), "host:8080");

    EXPECT_EQ(ChooseStartUp(ArgumentsOf({"proxy:false"}), preferences).proxy, "");
    EXPECT_EQ(preferences.document["Proxy"].asString(), "");
    // The result of proxy:false was stored, so a run without the argument gets it again.
    EXPECT_EQ(ChooseStartUp(ArgumentsOf({}), preferences).proxy, "");
}

TEST(StartUpChoices, LargeDesktopIsStrictlyAboveTheDoubledWindowAndMargin)
{
    // Both sides must pass their limit: 3285x1931 is large, while 3284 wide or 1930 high fails
    // however big the other side is.
    const std::vector<std::tuple<int, int, bool>> desktops = {
        {3840, 2160, true}, {3285, 1931, true}, {3284, 2160, false},
        {3840, 1930, false}, {3234, 1880, false}, {1920, 1080, false},
    };
    for (const auto &[width, height, large] : desktops)
        EXPECT_EQ(IsLargeDesktop(width, height), large) << width << "x" << height;
}

TEST(StartUpChoices, WithTheClientsPreferences)
{
    const std::string path = testing::TempDir() + "start-up-choices.pref";
    // A file left by an aborted run would make IsFirstRun false.
    std::remove(path.c_str());
    Client client(path);
    EXPECT_TRUE(client.IsFirstRun());
    const StartUpChoices choices = ChooseStartUp(ArgumentsOf({"scale:2", "kiosk", "proxy:false"}), client);
    EXPECT_EQ(choices.scale, 2);
    EXPECT_TRUE(choices.fullscreen);
    EXPECT_EQ(choices.proxy, "");
    // The fallbacks differ from the expected values, so a preference that was not stored fails
    // here.
    EXPECT_EQ(client.GetPrefInteger("Scale", 1), 2);
    EXPECT_TRUE(client.GetPrefBool("Fullscreen", false));
    EXPECT_EQ(client.GetPrefString("Proxy", "unset"), "");
    std::remove(path.c_str());
}
