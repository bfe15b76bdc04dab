/*
 * Holds the list in memory; additions and removals reach the preferences only when
 * SaveFavoritesToPrefs runs.
 */
#include "screens/game/Favorite.h"

#include <algorithm>

#include "client/Client.h"

Favorite &Favorite::Ref()
{
    static Favorite instance;
    return instance;
}

bool Favorite::IsFavorite(const std::string &identifier) const
{
    return std::find(favorites.begin(), favorites.end(), identifier) != favorites.end();
}

void Favorite::AddFavorite(const std::string &identifier)
{
    if (!IsFavorite(identifier))
        favorites.push_back(identifier);
}

void Favorite::RemoveFavorite(const std::string &identifier)
{
    // A loaded list may hold duplicates, so all matches go; the rest keep their order.
    favorites.erase(std::remove(favorites.begin(), favorites.end(), identifier), favorites.end());
}

void Favorite::LoadFavoritesFromPrefs()
{
    // Replaces the whole list, dropping unsaved changes.
    favorites = Client::Instance().GetPrefStringArray("Favorites");
}

void Favorite::SaveFavoritesToPrefs()
{
    // SetPrefArray is given JSON values, so each string is converted first.
    std::vector<Json::Value> values(favorites.begin(), favorites.end());
    Client::Instance().SetPrefArray("Favorites", values);
}
