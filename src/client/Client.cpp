// Client's instance and lifecycle, the logged-in user and the listeners, and the online
// calls' entry points, the start-up check with the online services.
#include "client/Client.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "Platform.h"
#include "client/OnlineAddresses.h"
#include "client/ReplyDocument.h"
#include "client/RequestBroker.h"
#include "client/SaveFormatVersion.h"
#include "client/http/HttpAuthentication.h"
#include "client/http/HttpClient.h"

namespace
{
bool SameSession(const User &a, const User &b)
{
    return a.UserID == b.UserID && a.SessionID == b.SessionID;
}
} // namespace

Client &Client::Instance()
{
    static Client instance;
    return instance;
}

Client::Client(std::string preferencesPath) : preferencesPath(std::move(preferencesPath))
{
    ReadPreferences();
}

Client::~Client()
{
    // Marked done first, so that closing does not wait for a server that has not answered:
    // a slow or silent server would otherwise hold the process at exit for its time-outs.
    for (HttpContext *request : {primaryStartupRequest, secondaryStartupRequest})
        if (request)
        {
            HttpRequestAbort(request);
            HttpRequestClose(request);
        }
}

void Client::Initialise(std::string proxy)
{
    // Before anything touches the network; cleared first, so it runs once per stored flag.
    if (GetPrefBool("version.update", false))
    {
        SetPref("version.update", Json::Value(false));
        FinishUpdate();
    }
    HttpInit(proxy.empty() ? nullptr : proxy.c_str());
    RemoveLeftOverTemporaries();
    ReadStampList();
    DropMissingStamps();

    const User user = GetAuthUser();
    startupUser = user;
    const std::string primaryUrl = std::string("http://") + SaveServerHost + "/Startup.json";
    primaryStartupRequest = HttpRequestStart(nullptr, primaryUrl.c_str(), nullptr, 0, 0);
    if (primaryStartupRequest && user.UserID)
        HttpAddAuthHeaders(primaryStartupRequest, std::to_string(user.UserID).c_str(), nullptr,
                           user.SessionID.c_str());

    const std::string secondaryUrl = std::string("http://") + UpdateServerHost + "/SBX/Startup.json";
    secondaryStartupRequest = HttpRequestStart(nullptr, secondaryUrl.c_str(), nullptr, 0, 0);
    secondaryStartupStarted = true;
    if (secondaryStartupRequest && user.UserID)
        HttpAddAuthHeaders(secondaryStartupRequest, user.Username.c_str(), nullptr, nullptr);
}

void Client::Tick()
{
    RequestBroker::Instance().DeliverCompleted();
    if (primaryStartupRequest && CheckStartupResponse(primaryStartupRequest, true))
        primaryStartupRequest = nullptr;
    if (secondaryStartupRequest && CheckStartupResponse(secondaryStartupRequest, false))
        secondaryStartupRequest = nullptr;
}

bool Client::CheckStartupResponse(HttpContext *request, bool primary)
{
    if (!HttpRequestPoll(request))
        return false;
    int status = 0, length = 0;
    char *body = HttpRequestFinish(request, &status, &length);
    if (status != 200 || !body)
    {
        std::free(body);
        return true;
    }
    ReadStartupReply(body, primary);
    std::free(body);
    return true;
}

void Client::ReadStartupReply(const char *body, bool primary)
{
    // A member that does not read abandons the rest of the answer; what came before stays.
    try
    {
        const Json::Value root = ReplyDocument::Parse(body);
        // The verdict is about the session the request carried: one logged in since then
        // (the answer can come seconds late) is not the one judged.
        if (primary && !ReplyDocument::Bool(root, "Session") && SameSession(GetAuthUser(), startupUser))
            SetAuthUser(User());
        AddNotifications(ReplyDocument::Member(root, "Notifications"));
        // Only the update host's answer carries the message of the day and the updates.
        if (!secondaryStartupStarted || !primary)
        {
            SetMessageOfTheDay(ReplyDocument::Text(root, "MessageOfTheDay"));
            ReadUpdates(ReplyDocument::Member(root, "Updates"));
            if (updateAvailable)
                NotifyUpdateAvailable();
        }
    }
    catch (const ReplyReadError &)
    {
    }
}

namespace
{
// The update file's path becomes part of a download address and of what replaces the
// program: a rooted path of letters, digits, ".", "_", "-" and "/" without "..".
bool SafeUpdateFile(const std::string &file)
{
    if (file.empty() || file[0] != '/' || file.find("..") != std::string::npos)
        return false;
    for (const char c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-' && c != '/')
            return false;
    return true;
}

// A stable or beta version, when it is newer than this build and its file is usable.
bool ReadVersion(const Json::Value &updates, const char *channel, int type, UpdateInfo &found)
{
    const Json::Value &version = ReplyDocument::Member(updates, channel);
    UpdateInfo info(ReplyDocument::Text(version, "File"), ReplyDocument::Text(version, "Changelog"),
                    ReplyDocument::Int(version, "Major"), ReplyDocument::Int(version, "Minor"),
                    ReplyDocument::Int(version, "Build"), 0, type);
    if (info.Build <= BUILD_NUM || !SafeUpdateFile(info.File))
        return false;
    found = info;
    return true;
}
}

void Client::ReadUpdates(const Json::Value &updates)
{
    // Member reads in the order the answer is handled: a failing one leaves what came before.
    // Each found version is stored as soon as it is read.
    UpdateInfo found;
    if (ReadVersion(updates, "Stable", UpdateInfo::Stable, found))
    {
        updateAvailable = true;
        updateInfo = found;
    }
    if (!updateAvailable && ReadVersion(updates, "Beta", UpdateInfo::Beta, found))
    {
        updateAvailable = true;
        updateInfo = found;
    }
    // A newer snapshot wins over a stable or beta version.
    const Json::Value &snapshot = ReplyDocument::Member(updates, "Snapshot");
    const int time = ReplyDocument::Int(snapshot, "Snapshot");
    std::string file = ReplyDocument::Text(snapshot, "File");
    std::string changelog = ReplyDocument::Text(snapshot, "Changelog");
    if (time > SNAPSHOT_ID && SafeUpdateFile(file))
    {
        updateAvailable = true;
        updateInfo = UpdateInfo(std::move(file), std::move(changelog), 0, 0, 0, time, UpdateInfo::Snapshot);
    }
}

void Client::AddNotifications(const Json::Value &notifications)
{
    if (notifications.isNull())
        return;
    if (!notifications.isArray())
        throw ReplyReadError("\"Notifications\" is not an array");
    for (const Json::Value &notification : notifications)
    {
        std::string text = ReplyDocument::Text(notification, "Text");
        std::string link = ReplyDocument::Text(notification, "Link");
        AddServerNotification({std::move(text), std::move(link)});
    }
}

void Client::AbortRequests()
{
    HttpStopRequests();
}

void Client::Shutdown()
{
    AbortRequests();
    RequestBroker::Instance().Shutdown();
    ClearThumbnailRequests();
    HttpShutdown();
    WritePreferences();
}

UpdateInfo Client::GetUpdateInfo() const
{
    return updateInfo;
}

std::string Client::GetMessageOfTheDay() const
{
    return messageOfTheDay;
}

void Client::SetMessageOfTheDay(std::string message)
{
    messageOfTheDay = std::move(message);
    NotifyMessageOfTheDay();
}

std::vector<std::pair<std::string, std::string>> Client::GetServerNotifications() const
{
    return serverNotifications;
}

void Client::AddServerNotification(std::pair<std::string, std::string> notification)
{
    serverNotifications.push_back(notification);
    NotifyNewNotification(notification);
}

void Client::SetProxy(std::string proxy)
{
    HttpShutdown();
    HttpInit(proxy.empty() ? nullptr : proxy.c_str());
}

void Client::ClearThumbnailRequests()
{
    for (ThumbnailSlot &slot : thumbnailSlots)
        if (slot.request)
        {
            HttpRequestClose(slot.request);
            slot = ThumbnailSlot();
        }
}

bool Client::IsFirstRun() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return firstRun;
}

User Client::GetAuthUser() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return authUser;
}

void Client::SetAuthUser(User user)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        authUser.UserID = user.UserID;
        authUser.Username = user.Username;
        authUser.SessionID = user.SessionID;
        authUser.SessionKey = user.SessionKey;
        authUser.UserElevation = user.UserElevation;
    }
    NotifyAuthUserChanged();
}

void Client::AddListener(ClientListener *listener)
{
    listeners.push_back(listener);
}

void Client::RemoveListener(ClientListener *listener)
{
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end())
        listeners.erase(found);
}

// Each listener registered when the notification starts is told, unless it has been
// removed meanwhile: a listener may register, remove or delete listeners while it is
// told.
template <typename Call> void Client::TellListeners(Call call)
{
    const std::vector<ClientListener *> registered = listeners;
    for (ClientListener *listener : registered)
        if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end())
            call(listener);
}

void Client::NotifyUpdateAvailable()
{
    TellListeners([this](ClientListener *listener) { listener->NotifyUpdateAvailable(this); });
}

void Client::NotifyAuthUserChanged()
{
    TellListeners([this](ClientListener *listener) { listener->NotifyAuthUserChanged(this); });
}

void Client::NotifyMessageOfTheDay()
{
    TellListeners([this](ClientListener *listener) { listener->NotifyMessageOfTheDay(this); });
}

void Client::NotifyNewNotification(std::pair<std::string, std::string> notification)
{
    TellListeners([this, &notification](ClientListener *listener) {
        listener->NotifyNewNotification(this, notification);
    });
}
