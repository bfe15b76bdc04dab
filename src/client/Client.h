// The process-wide service for what outlives a screen: the preferences store (one JSON
// document read from "silt.pref" at construction and written back whole), the logged-in
// user, local files, and the requests to the online services.
//
// Preferences are addressed by dotted keys: "Renderer.RenderModes" is the member
// "RenderModes" of the top-level object "Renderer". Getters fall back to their default
// when a key is missing or its value does not convert; setters build missing levels and
// change nothing when a level on the way is neither an object nor null.
//
// One mutex guards the document, the user and the last-error text, since the update task
// sets and writes preferences from its worker thread, and server calls run on search,
// task and broker threads: each value is copied in and out under it. It is never held
// while calling out of the Client. The listeners, the start-up requests, the message of
// the day, the server notifications and the update information are used on the main
// thread only.
#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include <json/json.h>

#include "client/ClientListener.h"
#include "client/UpdateInfo.h"
#include "client/User.h"

class APIRequest;
class GameSave;
class SaveFile;
class SaveInfo;
class UserInfo;
class WebRequest;
struct HttpContext;

class Client
{
public:
    // The one instance, reading "silt.pref" in the working directory on first use.
    static Client &Instance();

    // Reads the preferences file at the path (the instance uses "silt.pref"); records
    // whether it could be read.
    explicit Client(std::string preferencesPath = "silt.pref");
    // Releases the start-up requests still pending; writes and stops nothing else.
    ~Client();
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    // Start-up: clears a set "version.update" and finishes the update, then starts the
    // HTTP layer with the proxy ("host[:port]", empty for none) and the start-up requests.
    void Initialise(std::string proxy);
    // Once a second from the main loop: delivers finished background requests and polls the
    // start-up requests.
    void Tick();
    // Whether a start-up request is still waiting for its answer to be handled.
    bool StartupRequestsPending() const { return primaryStartupRequest || secondaryStartupRequest; }
    // At exit, before the screens go: every request still waiting on a server ends at once
    // (those of the request broker, the download worker and the search threads alike), so
    // that nothing waits for its time-out.
    void AbortRequests();
    // Aborts every request, stops the request broker and the HTTP layer, then writes the
    // preferences file.
    void Shutdown();
    // Handles one start-up answer once it has come; true when the request is done with.
    bool CheckStartupResponse(HttpContext *request, bool primary);
    // Reads a start-up answer's body (zero-terminated): the session of the primary answer, the
    // notifications, and from the update host's the message of the day and the updates. An
    // ended session logs out only the user whose session was asked about, if still current.
    void ReadStartupReply(const char *body, bool primary);

    // True when no preferences file could be read at construction.
    bool IsFirstRun() const;

    User GetAuthUser() const;
    // Replaces the logged-in user, then tells every listener.
    void SetAuthUser(User user);

    // Listeners hear the Client's news in registration order; they are not owned. A
    // second registration of one listener is a second entry; a removal takes out the
    // first entry equal to it and nothing when there is none.
    void AddListener(ClientListener *listener);
    void RemoveListener(ClientListener *listener);
    void NotifyUpdateAvailable();
    void NotifyAuthUserChanged();
    void NotifyMessageOfTheDay();
    void NotifyNewNotification(std::pair<std::string, std::string> notification);

    UpdateInfo GetUpdateInfo() const;
    std::string GetMessageOfTheDay() const;
    void SetMessageOfTheDay(std::string message);
    // Every server notification of this run, (text, link), in arrival order.
    std::vector<std::pair<std::string, std::string>> GetServerNotifications() const;
    void AddServerNotification(std::pair<std::string, std::string> notification);
    // Restarts the HTTP layer with the proxy ("host[:port]", empty for none).
    void SetProxy(std::string proxy);
    void ClearThumbnailRequests();

    // Exchanges a name and password for a session: 0 with the record filled, 1 with the last
    // error set and the record reset. The Client's own user is left for SetAuthUser.
    int Login(std::string username, std::string password, User &user);
    // Reads a login reply (zero-terminated, or null) that passed the reply check into the record:
    // 0, or 1 with the last error set.
    int ReadLoginReply(const char *reply, const std::string &username, User &user);

    // Synchronous save-server calls. Each empties the last error first and leaves the reason
    // there when it fails; a date of 0 names a save's current version. The calls that change
    // something refuse with "Not authenticated" and make no request while nobody is logged
    // in. Results that are pointers are new and owned by the caller.
    //
    // One save's information, or null.
    SaveInfo *GetSave(int id, int date);
    // A save's bytes from the static content host; empty on failure.
    std::vector<unsigned char> GetSaveData(int id, int date);
    // A page of the save list: the records in reply order (never null, empty on failure);
    // the total over all pages goes to resultCount. sort "date" orders by date; category
    // "Favourites" or "by:" and a name narrows the list.
    std::vector<SaveInfo *> *SearchSaves(int start, int count, std::string query, std::string sort,
                                         std::string category, int &resultCount);
    // A page of the tag cloud: (tag, count) in reply order, never null; never authenticated.
    std::vector<std::pair<std::string, int>> *SearchTags(int start, int count, std::string query,
                                                         int &resultCount);
    // 0 on success, 1 on failure.
    int AddComment(int saveID, std::string comment);
    // Direction 1 votes up, any other down.
    int ExecVote(int saveID, int direction);
    // false takes the save out of the favourites.
    int FavouriteSave(int saveID, bool favourite);
    int ReportSave(int saveID, std::string message);
    int DeleteSave(int saveID);
    int UnpublishSave(int saveID);
    int PublishSave(int saveID);
    // The save's tags after the change, in reply order, or null.
    std::list<std::string> *AddTag(int saveID, std::string tag);
    std::list<std::string> *RemoveTag(int saveID, std::string tag);
    // Uploads the record's save: 0 with the new id in the record. The id is 0 from the
    // start of the upload on, whatever the outcome, once the record holds a save.
    int UploadSave(SaveInfo &save);

    // The text of the last failed server call.
    std::string GetLastError() const;
    // The reply check shared by the server calls: 0 when the reply (null or zero-terminated
    // text) with its status counts as success, 1 with the last error set otherwise. JSON
    // mode reads "Status" and "Error"; text mode wants "OK".
    int ParseServerReturn(const char *reply, int status, bool json);
    // The logged-in user, or false with the last error "Not authenticated" when there is
    // none: the refusal of every call that needs a user.
    bool RequireAuthUser(User &user);
    int DeleteSaveInMode(int saveID, const char *mode);
    // A tag added ("add") or removed ("delete"): the save's tags after the edit.
    std::list<std::string> *EditTag(const char *operation, int saveID, const std::string &tag);

    // True when the file opens for reading.
    bool FileExists(std::string path);
    // The whole file; empty when it does not open or is no regular file. An exception
    // while reading is printed after "Readfile: " and passed on.
    std::vector<unsigned char> ReadFile(std::string path);
    // 0 when the directory was made (mode 0755), -1 otherwise.
    int MakeDirectory(std::string path);
    // Replaces the file with the bytes: 0 when written, 1 on failure. The bytes go to a
    // new file beside it first, which is then renamed over it, so that an interrupted
    // write leaves the old file whole. A new file gets the usual mode, a replaced one
    // keeps its own. An exception on the way is printed after "WriteFile:".
    int WriteFile(std::vector<unsigned char> data, std::string path);
    int WriteFile(std::vector<char> data, std::string path);
    // The paths (directory, "/", name) of the directory's entries with names longer than
    // four characters that end in the extension (case counts), in the directory's order.
    // The search text, when not empty, must occur in the upper-cased path without its
    // extension; this form upper-cases the search text too, so the search ignores case.
    // An empty directory name lists nothing.
    std::vector<std::string> DirectorySearch(std::string directory, std::string search, std::string extension);
    // The same for a list of extensions (the first that the path ends in counts; an empty
    // list takes every entry); the search text is compared as given.
    std::vector<std::string> DirectorySearch(std::string directory, std::string search,
                                             std::vector<std::string> extensions);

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

    // Reads the preferences file again, replacing the document, the user and the
    // first-run flag, as construction does.
    void ReloadPreferences();

    // Writes the document, with the logged-in user's "User" block, to the preferences
    // file: a new owner-only file beside it renamed over it, so that an interrupted
    // write loses nothing. Failures are silent. A file that did not read whole is first
    // kept beside as it is (path + ".unreadable", or with a number where that is taken),
    // and said so on the standard error stream; where it cannot be kept, nothing is
    // written. A document deeper than a few levels is written without indentation, so
    // that the file does not grow with its depth.
    void WritePreferences();

    // The value at a dotted key of the document, or the default when a level is
    // missing, null, or neither an object nor null.
    static Json::Value LookupPref(const Json::Value &document, std::string key, Json::Value defaultValue);
    // The document with the value stored at the dotted key; throws the library's
    // exception when a level on the way is neither an object nor null.
    static Json::Value SetPrefInTree(Json::Value document, std::string key, Json::Value value);

private:
    void ReadPreferences();
    // Keeps the preferences file as it is under a name of its own; false when it cannot.
    bool KeepUnreadPreferences();
    // Sets the user from the "User" block; throws the library's exception when a
    // member does not convert.
    void ReadUserBlock();
    void SetPrefUnlocked(const std::string &key, const Json::Value &value);
    template <typename Call> void TellListeners(Call call);
    // Runs the conversion on the value at the key; the default when it throws.
    template <typename T, typename Convert>
    T GetPrefScalar(const std::string &key, T defaultValue, Convert convert);
    template <typename T, typename Convert>
    std::vector<T> GetPrefArray(const std::string &key, Convert convert);

    void SetLastError(std::string text);
    // Appends a notification and tells every listener.
    void AddNotifications(const Json::Value &notifications);
    void ReadUpdates(const Json::Value &updates);

    struct ThumbnailSlot
    {
        HttpContext *request = nullptr;
        int id = 0;
        int date = 0;
    };

    std::string preferencesPath;
    mutable std::mutex mutex; // guards lastError, authUser, preferences and preferencesReadWhole

    std::string messageOfTheDay;
    std::vector<std::pair<std::string, std::string>> serverNotifications;
    HttpContext *primaryStartupRequest = nullptr;
    HttpContext *secondaryStartupRequest = nullptr;
    bool secondaryStartupStarted = false;
    User startupUser; // whose session the save server's start-up request asked about
    bool updateAvailable = false;
    UpdateInfo updateInfo;
    std::string lastError;
    bool firstRun = false;
    // False while the preferences file holds what the document read from it lacks.
    bool preferencesReadWhole = true;
    User authUser;
    ThumbnailSlot thumbnailSlots[5];
    Json::Value preferences;
    std::vector<ClientListener *> listeners;

    // The authorship record, the stamp library, desktop integration and the requests for
    // the request broker.
public:
    // The authorship record of the open simulation: null at start. "Empty" means size 0:
    // null or an object without members. Used on the main thread only.
    Json::Value GetAuthorInfo();
    void SetAuthorInfo(Json::Value newAuthors);
    // Removes every member; null stays null.
    void ClearAuthorInfo();
    // After a stamp, the clipboard or a save is placed into the open simulation: combines
    // its record into the current one.
    void MergeAuthorInfo(Json::Value incoming);
    // Appends the records to the current record's "links", each once, stopping at one
    // equal to the whole current record.
    void MergeAuthorLinks(Json::Value records);
    // Before a save is written: puts the record of the open simulation into the save's.
    void AddAuthorInfoToSave(Json::Value &record);

    // The stamp library: "stamps/<name>.stm" files and the list "stamps/stamps.def",
    // newest first. One mutex guards the list, the naming counter and the list file, since
    // the stamp browser deletes stamps from a task thread.
    //
    // Names, writes and lists a new stamp for the save (its authorship record is replaced);
    // the name, or empty when the stamp could not be serialised or written.
    std::string AddStamp(GameSave *save);
    // A new record the caller owns: the stamp's save, or the name's file as a path when no
    // stamp file opens; no save and an error text when the file does not parse.
    SaveFile *GetStamp(std::string stampID);
    // The names at positions start to start + count - 1, fewer at the end of the list.
    std::vector<std::string> GetStamps(int start, int count);
    int GetStampCount();
    // Moves the name to the front, or puts it there, and writes the list file.
    void MoveStampToFront(std::string stampID);
    // Deletes a listed stamp's file and entry; writes the list file in any case.
    void DeleteStamp(std::string stampID);
    // Rebuilds the list from the stamp files, each found one put at the front.
    void RescanStamps();
    // Writes the list file: 10 bytes a name, then one zero byte.
    void WriteStampList();
    // Reads the list file into the list, as Initialise does; a missing file gives an
    // empty list.
    void ReadStampList();
    // The name of the stamp made at the Unix time with that counter: 8 and 2 lower-case
    // hexadecimal digits.
    static std::string StampName(std::uint32_t time, int counter);
    // Advances the naming counter for a stamp made at the time and gives its name.
    std::string NextStampName(std::int64_t now);
    // Whether "stamps/" + name + ".stm" names a file inside "stamps": a valid local file
    // name with no control byte. Only such names are taken from the list file.
    static bool IsStampName(const std::string &name);

    // Registers the save type, the "sbxsave" links and a menu entry with the desktop
    // through its tools; false when nothing could be installed.
    bool RegisterDesktopIntegration();

    // Requests for the request broker, queued by the caller with its listener; the caller
    // owns each until it is queued, and the listener owns the delivered result.
    // The result: a new UserInfo.
    APIRequest *GetUserInfoAsync(std::string username);
    // A new SaveInfo without save data (date 0: the current version).
    APIRequest *GetSaveAsync(int saveID, int saveDate);
    // A new std::vector<SaveComment *>, the comments new too.
    APIRequest *GetCommentsAsync(int saveID, int start, int count);
    // Stores the biography and location; a non-null flag (no object) when stored.
    APIRequest *SaveUserInfoAsync(UserInfo info);
    // The save data's bytes as a new std::vector<unsigned char> (date 0: the current version).
    WebRequest *GetSaveDataAsync(int saveID, int saveDate);

private:
    void WriteStampListUnlocked();
    // A new stamp's authorship record: the stamp's name and date, the user, and the open
    // simulation's record as its link.
    Json::Value StampRecord(const std::string &name, std::int64_t now) const;
    // Takes the names whose stamp files are gone out of the list, and writes the list
    // file when there were any: Initialise does it after reading the list, since a run
    // killed between writing a stamp or deleting one and writing the list leaves it
    // behind the folder. (A stamp that the list lacks is found again by rescanning.)
    void DropMissingStamps();
    // Removes what writes killed half-way left behind in the folders the program writes
    // into (the preferences file's, the working directory, "Saves" and "stamps"), for the
    // files it writes there only. Initialise does it before this run writes anything.
    void RemoveLeftOverTemporaries();

    Json::Value authors;
    std::mutex stampMutex; // guards stampIDs, the naming counter and the list file
    std::vector<std::string> stampIDs;
    std::int64_t lastStampTime = 0;
    int lastStampName = 0;
};
