// Client's instance and lifecycle, the logged-in user and the listeners, and the online
// calls' entry points.
#include "client/Client.h"

#include <algorithm>

#include "Platform.h"

Client &Client::Instance()
{
    static Client instance;
    return instance;
}

Client::Client(std::string preferencesPath) : preferencesPath(std::move(preferencesPath))
{
    ReadPreferences();
}

void Client::Initialise(std::string proxy)
{
    // Before anything touches the network; cleared first, so it runs once per stored flag.
    if (GetPrefBool("version.update", false))
    {
        SetPref("version.update", Json::Value(false));
        FinishUpdate();
    }
}

void Client::Tick() {}

void Client::Shutdown()
{
    WritePreferences();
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

SaveInfo *Client::GetSave(int id, int date)
{
    return nullptr;
}

std::vector<unsigned char> Client::GetSaveData(int id, int date)
{
    return {};
}

std::string Client::GetLastError() const
{
    return lastError;
}
