// The identifiers of the user's favourite tools, one list for the whole process, kept in
// the preference "Favorites" between runs.
#pragma once

#include <string>
#include <vector>

class Favorite
{
public:
    static Favorite &Ref();

    std::vector<std::string> GetFavoritesList() const { return favorites; }
    bool IsEmpty() const { return favorites.empty(); }
    // Exactly that identifier, case included.
    bool IsFavorite(const std::string &identifier) const;
    // Appends it unless it is in the list already.
    void AddFavorite(const std::string &identifier);
    // Takes out every entry equal to it.
    void RemoveFavorite(const std::string &identifier);

    // The list becomes the string array "Favorites" of the preferences (empty when it is
    // missing or holds anything but strings).
    void LoadFavoritesFromPrefs();
    // Stores the list as the string array "Favorites".
    void SaveFavoritesToPrefs();

private:
    std::vector<std::string> favorites;
};
