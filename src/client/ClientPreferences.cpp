// The preferences store of Client: dotted-key lookup and update, the typed getters,
// and reading and writing the preferences file with the "User" block.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <sys/stat.h>

#include "client/Client.h"
#include "client/FileReplace.h"

namespace
{
const char *ElevationText(int elevation)
{
    switch (elevation)
    {
    case User::ElevationAdmin:
        return "Admin";
    case User::ElevationModerator:
        return "Mod";
    default:
        return "None";
    }
}

int ElevationFromText(const std::string &text)
{
    if (text == "Admin")
        return User::ElevationAdmin;
    if (text == "Mod")
        return User::ElevationModerator;
    return User::ElevationNone;
}

// Empties the arrays and objects whose members would lie deeper than the stream reader reads.
// A parse that stopped at that depth leaves a null member there, and the document written as
// it stands would not read again.
void CutToReadableDepth(Json::Value &value, int nesting)
{
    static const int readable = Json::CharReaderBuilder().settings_["stackLimit"].asInt() - 1;
    if (!value.isArray() && !value.isObject())
        return;
    if (nesting >= readable)
    {
        value = Json::Value(value.type());
        return;
    }
    for (Json::Value &member : value)
        CutToReadableDepth(member, nesting + 1);
}

// The reader ignores what follows the document; such a file did not read whole either.
// Called only for a file that reads, so reading it again fails for that alone.
bool HasTextAfterTheDocument(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    Json::Value ignored;
    std::string errors;
    try
    {
        return !Json::parseFromStream(builder, file, &ignored, &errors);
    }
    catch (const std::exception &)
    {
        return true;
    }
}

// The most levels of arrays and objects written indented. Each level indents every line
// within it once more, so a deeper document would be written many times its size.
constexpr int IndentedDepth = 8;

int Depth(const Json::Value &value)
{
    int deepest = 0;
    if (value.isArray() || value.isObject())
        for (const Json::Value &member : value)
            deepest = std::max(deepest, Depth(member));
    return value.isArray() || value.isObject() ? deepest + 1 : 0;
}

// The first name of path + ".unreadable", path + ".unreadable-2", ... that nothing has.
constexpr int KeptNames = 100;

std::string KeptName(const std::string &path, int number)
{
    return path + ".unreadable" + (number > 1 ? "-" + std::to_string(number) : "");
}
} // namespace

Json::Value Client::LookupPref(const Json::Value &document, std::string key, Json::Value defaultValue)
{
    try
    {
        const size_t dot = key.find('.');
        if (dot == std::string::npos)
            return document.get(key, defaultValue);
        // A missing member reads as null, and a null level like a missing one.
        const Json::Value child = document.get(key.substr(0, dot), Json::Value());
        return LookupPref(child, key.substr(dot + 1), defaultValue);
    }
    catch (const std::exception &)
    {
        return defaultValue;
    }
}

Json::Value Client::SetPrefInTree(Json::Value document, std::string key, Json::Value value)
{
    const size_t dot = key.find('.');
    if (dot == std::string::npos)
    {
        document[key] = value;
        return document;
    }
    const std::string head = key.substr(0, dot);
    const Json::Value child = LookupPref(document, head, Json::Value());
    document[head] = SetPrefInTree(child, key.substr(dot + 1), value);
    return document;
}

template <typename T, typename Convert>
T Client::GetPrefScalar(const std::string &key, T defaultValue, Convert convert)
{
    Json::Value found;
    {
        std::lock_guard<std::mutex> lock(mutex);
        found = LookupPref(preferences, key, Json::Value(defaultValue));
    }
    try
    {
        return convert(found);
    }
    catch (const std::exception &)
    {
        return defaultValue;
    }
}

template <typename T, typename Convert>
std::vector<T> Client::GetPrefArray(const std::string &key, Convert convert)
{
    Json::Value found;
    {
        std::lock_guard<std::mutex> lock(mutex);
        found = LookupPref(preferences, key, Json::Value());
    }
    std::vector<T> values;
    try
    {
        for (Json::ArrayIndex i = 0; i < found.size(); i++)
            values.push_back(convert(found[i]));
    }
    catch (const std::exception &)
    {
        return {}; // never a partial array
    }
    return values;
}

std::string Client::GetPrefString(std::string key, std::string defaultValue)
{
    return GetPrefScalar<std::string>(key, defaultValue, [](const Json::Value &v) { return v.asString(); });
}

double Client::GetPrefNumber(std::string key, double defaultValue)
{
    return GetPrefScalar<double>(key, defaultValue, [](const Json::Value &v) { return v.asDouble(); });
}

int Client::GetPrefInteger(std::string key, int defaultValue)
{
    return GetPrefScalar<int>(key, defaultValue, [](const Json::Value &v) { return v.asInt(); });
}

unsigned int Client::GetPrefUInteger(std::string key, unsigned int defaultValue)
{
    return GetPrefScalar<unsigned int>(key, defaultValue, [](const Json::Value &v) { return v.asUInt(); });
}

bool Client::GetPrefBool(std::string key, bool defaultValue)
{
    return GetPrefScalar<bool>(key, defaultValue, [](const Json::Value &v) { return v.asBool(); });
}

std::vector<double> Client::GetPrefNumberArray(std::string key)
{
    return GetPrefArray<double>(key, [](const Json::Value &v) { return v.asDouble(); });
}

std::vector<int> Client::GetPrefIntegerArray(std::string key)
{
    return GetPrefArray<int>(key, [](const Json::Value &v) { return v.asInt(); });
}

std::vector<unsigned int> Client::GetPrefUIntegerArray(std::string key)
{
    return GetPrefArray<unsigned int>(key, [](const Json::Value &v) { return v.asUInt(); });
}

std::vector<std::string> Client::GetPrefStringArray(std::string key)
{
    return GetPrefArray<std::string>(key, [](const Json::Value &v) { return v.asString(); });
}

std::vector<bool> Client::GetPrefBoolArray(std::string key)
{
    return GetPrefArray<bool>(key, [](const Json::Value &v) { return v.asBool(); });
}

void Client::SetPrefUnlocked(const std::string &key, const Json::Value &value)
{
    // Every change is made on copies and assigned at the end, so a failing set leaves
    // the document as it was.
    try
    {
        const size_t dot = key.find('.');
        if (dot == std::string::npos)
        {
            preferences[key] = value;
            return;
        }
        const std::string head = key.substr(0, dot);
        const Json::Value child = preferences[head];
        preferences[head] = SetPrefInTree(child, key.substr(dot + 1), value);
    }
    catch (const std::exception &)
    {
    }
}

void Client::SetPref(std::string key, Json::Value value)
{
    std::lock_guard<std::mutex> lock(mutex);
    SetPrefUnlocked(key, value);
}

void Client::SetPrefArray(std::string key, std::vector<Json::Value> values)
{
    Json::Value array;
    for (Json::Value &value : values)
        array.append(std::move(value));
    std::lock_guard<std::mutex> lock(mutex);
    SetPrefUnlocked(key, array);
}

void Client::ReadPreferences()
{
    std::ifstream file(preferencesPath, std::ios::binary);
    if (!file.is_open())
    {
        firstRun = true;
        preferencesReadWhole = true;
        return;
    }
    bool parsed = false;
    preferencesReadWhole = false;
    try
    {
        preferences.clear();
        file >> preferences;
        parsed = true;
        preferencesReadWhole = !HasTextAfterTheDocument(preferencesPath);
    }
    catch (const std::exception &error)
    {
        // No user then; the document keeps what the parser left in it, as deep as it reads.
        std::cerr << error.what() << std::endl;
        CutToReadableDepth(preferences, 0);
    }
    try
    {
        if (parsed)
            ReadUserBlock();
    }
    catch (const std::exception &)
    {
    }
    firstRun = false;
}

void Client::ReloadPreferences()
{
    std::lock_guard<std::mutex> lock(mutex);
    preferences = Json::Value();
    authUser = User();
    ReadPreferences();
}

void Client::ReadUserBlock()
{
    // The accesses add missing members as null; the block is written back anyway.
    Json::Value &block = preferences["User"];
    const int id = block["ID"].asInt();
    const std::string username = block["Username"].asString();
    const std::string sessionID = block["SessionID"].asString();
    const std::string sessionKey = block["SessionKey"].asString();
    const std::string elevation = block["Elevation"].asString();
    authUser = User(id, username, sessionID, sessionKey, ElevationFromText(elevation));
}

bool Client::KeepUnreadPreferences()
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(preferencesPath, error)))
        return true; // gone since: nothing there to lose
    std::vector<unsigned char> bytes;
    try
    {
        bytes = ReadFile(preferencesPath);
    }
    catch (const std::exception &)
    {
        return false;
    }
    for (int number = 1; number <= KeptNames; number++)
    {
        const std::string kept = KeptName(preferencesPath, number);
        // Owner-only: the file may hold a session key.
        const NewFileResult result = CreateFileWhole(kept, bytes.data(), bytes.size(), S_IRUSR | S_IWUSR);
        if (result == NewFileResult::Written)
        {
            std::cerr << "The preferences file " << preferencesPath << " could not be read whole; it is kept as "
                      << kept << " before it is written." << std::endl;
            return true;
        }
        if (result == NewFileResult::Failed)
            break;
    }
    std::cerr << "The preferences file " << preferencesPath
              << " could not be read whole nor kept; it is not written." << std::endl;
    return false;
}

void Client::WritePreferences()
{
    std::string text;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!preferencesReadWhole)
        {
            if (!KeepUnreadPreferences())
                return;
            preferencesReadWhole = true;
        }
        // A document that is neither an object nor null cannot hold the block; it is
        // written as it stands. A "User" member that is no object is replaced.
        if (preferences.isObject() || preferences.isNull())
        {
            Json::Value &block = preferences["User"];
            if (authUser.UserID)
            {
                if (!block.isObject())
                    block = Json::Value(Json::objectValue);
                block["ID"] = authUser.UserID;
                block["SessionID"] = authUser.SessionID;
                block["SessionKey"] = authUser.SessionKey;
                block["Username"] = authUser.Username;
                block["Elevation"] = ElevationText(authUser.UserElevation);
            }
            else
                block = Json::Value();
        }
        // Texts go out as their bytes rather than as escaped code points: the escaping decodes
        // them as UTF-8 and so changes every text that is not valid UTF-8.
        Json::StreamWriterBuilder builder;
        builder["emitUTF8"] = true;
        if (Depth(preferences) > IndentedDepth)
        {
            // Written on one line, a comment's place is not kept from one write to the
            // next: such a document goes out without its comments, so it writes the same.
            builder["indentation"] = "";
            builder["commentStyle"] = "None";
        }
        text = Json::writeString(builder, preferences);
    }
    ReplaceFile(preferencesPath, text.data(), text.size(), S_IRUSR | S_IWUSR);
}
