// The process-wide service for what outlives a screen: the preferences store (one JSON
// document read from "silt.pref" at construction and written back whole), the logged-in
// user, local files, and the requests to the online services.
//
// Preferences are addressed by dotted keys: "Renderer.RenderModes" is the member
// "RenderModes" of the top-level object "Renderer". Getters fall back to their default
// when a key is missing or its value does not convert; setters build missing levels and
// change nothing when a level on the way is neither an object nor null.
//
// One mutex guards the document, since the update task sets and writes preferences from
// its worker thread. It is never held while calling out of the Client.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <json/json.h>

#include "client/User.h"

class SaveInfo;

class Client
{
public:
    // The one instance, reading "silt.pref" in the working directory on first use.
    static Client &Instance();

    // Reads the preferences file at the path (the instance uses "silt.pref"); records
    // whether it could be read.
    explicit Client(std::string preferencesPath = "silt.pref");
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    // Start-up: clears a set "version.update" and finishes the update, then starts the
    // HTTP layer with the proxy ("host[:port]", empty for none) and the start-up requests.
    void Initialise(std::string proxy);
    // Once a second from the main loop: delivers finished background requests.
    void Tick();
    // Stops the online machinery and writes the preferences file.
    void Shutdown();

    // True when no preferences file could be read at construction.
    bool IsFirstRun() const;

    User GetAuthUser() const;

    // A synchronous request for one online save's information (date 0: the current
    // version); a new record the caller owns, or null with the last error set.
    SaveInfo *GetSave(int id, int date);
    // A synchronous download of a save's bytes; empty on failure, with the last error set.
    std::vector<unsigned char> GetSaveData(int id, int date);
    // The text of the last failed server call.
    std::string GetLastError() const;

    // True when the file opens for reading.
    bool FileExists(std::string path);
    // The whole file; empty when it does not open or is no regular file. An exception
    // while reading is printed after "Readfile: " and passed on.
    std::vector<unsigned char> ReadFile(std::string path);

    std::string GetPrefString(std::string key, std::string defaultValue);
    double GetPrefNumber(std::string key, double defaultValue);
    int GetPrefInteger(std::string key, int defaultValue);
    unsigned int GetPrefUInteger(std::string key, unsigned int defaultValue);
    bool GetPrefBool(std::string key, bool defaultValue);
    // Arrays: every element converted, or an empty vector when any one does not convert.
    std::vector<double> GetPrefNumberArray(std::string key);
    std::vector<int> GetPrefIntegerArray(std::string key);
    std::vector<unsigned int> GetPrefUIntegerArray(std::string key);
    std::vector<std::string> GetPrefStringArray(std::string key);
    std::vector<bool> GetPrefBoolArray(std::string key);

    // Stores a copy of the value at the key, creating the objects on the way.
    void SetPref(std::string key, Json::Value value);
    // Stores a JSON array of the values; an empty vector stores null.
    void SetPrefArray(std::string key, std::vector<Json::Value> values);

    // Writes the document, with the logged-in user's "User" block, to the preferences
    // file: a new owner-only file beside it renamed over it, so that an interrupted
    // write loses nothing. Failures are silent.
    void WritePreferences();

    // The value at a dotted key of the document, or the default when a level is
    // missing, null, or neither an object nor null.
    static Json::Value LookupPref(const Json::Value &document, std::string key, Json::Value defaultValue);
    // The document with the value stored at the dotted key; throws the library's
    // exception when a level on the way is neither an object nor null.
    static Json::Value SetPrefInTree(Json::Value document, std::string key, Json::Value value);

private:
    void ReadPreferences();
    // Sets the user from the "User" block; throws the library's exception when a
    // member does not convert.
    void ReadUserBlock();
    void SetPrefUnlocked(const std::string &key, const Json::Value &value);
    // Runs the conversion on the value at the key; the default when it throws.
    template <typename T, typename Convert>
    T GetPrefScalar(const std::string &key, T defaultValue, Convert convert);
    template <typename T, typename Convert>
    std::vector<T> GetPrefArray(const std::string &key, Convert convert);

    std::string preferencesPath;
    mutable std::mutex mutex; // guards the document

    std::string lastError;
    bool firstRun = false;
    User authUser;
    Json::Value preferences;
};
