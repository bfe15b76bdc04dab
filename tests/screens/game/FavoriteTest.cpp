// The favourite list and its preference, loaded and saved by the game model.
#include "screens/game/Favorite.h"
#include "screens/game/GameModelFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(GameModelTest, FavouritesComeFromThePreferencesAndGoBackAtExit)
{
    // The repeated entry is deliberate: loading keeps duplicates and their order.
    WritePreferences(R"({"Favorites": ["DEFAULT_PT_DUST", "DEFAULT_UI_SIGN", "DEFAULT_PT_DUST"]})");
    MakeModel();
    Favorite &favorites = Favorite::Ref();
    EXPECT_THAT(favorites.GetFavoritesList(), ElementsAre("DEFAULT_PT_DUST", "DEFAULT_UI_SIGN", "DEFAULT_PT_DUST"));
    // Identifiers are matched with their case.
    EXPECT_FALSE(favorites.IsFavorite("default_pt_dust"));
    favorites.RemoveFavorite("DEFAULT_PT_DUST"); // both entries
    favorites.AddFavorite("DEFAULT_PT_WATR");
    // Adding an entry already in the list changes nothing, unlike loading one twice.
    favorites.AddFavorite("DEFAULT_PT_WATR");
    EXPECT_THAT(favorites.GetFavoritesList(), ElementsAre("DEFAULT_UI_SIGN", "DEFAULT_PT_WATR"));
    // The saved list must hold the edited entries in order.
    const Json::Value written = WrittenAtExit();
    EXPECT_EQ(written["Favorites"].size(), 2u);
    EXPECT_EQ(written["Favorites"][0], Json::Value("DEFAULT_UI_SIGN"));
    EXPECT_EQ(written["Favorites"][1], Json::Value("DEFAULT_PT_WATR"));

    WritePreferences("{}");
    // A new model refills the same shared list, so preferences without favourites must empty what
    // the first model left.
    MakeModel();
    EXPECT_TRUE(favorites.IsEmpty());
    EXPECT_THAT(favorites.GetFavoritesList(), IsEmpty());
}
