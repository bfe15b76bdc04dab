// The search window's look: the fixed layout, the tile grid with and without the tag
// cloud, the message in place of tiles, the tag buttons' levels, the page controls, the
// selection buttons, the sort and filter buttons, the message of the day and a picture.
// Test labels: threads
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "SearchFixture.h"
#include "client/SaveInfo.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"
#include "graphics/PackedImage.h"
#include "graphics/PictureFiles.h"
#include "ui/Button.h"
#include "ui/DeliveryWaits.h"
#include "ui/RichLabel.h"
#include "ui/SaveButton.h"
#include "ui/Spinner.h"
#include "ui/Textbox.h"
#include "ui/TileRegions.h"

using namespace searchtest;

namespace
{
// The helpers share the view, controller, server and engine of the base fixture. Each one routes
// the server's answers before it causes the requests, so a test that adds its own search must keep
// that order.
class SearchViewTest : public SearchScreenTest
{
protected:
    // Opens the screen on the front page with these results and tags.
    void OpenFrontPage(int total, int count, const std::vector<int> &tags = {})
    {
        // The total is what the server claims to have and the count is how many saves it really
        // sends, so the two may differ: the picture test claims 400 and sends 20. The claimed
        // total sets the page count.
        ServeSaves(FrontPage, total, Saves(count));
        ServeTags(tags);
        OpenSettled();
    }
    // Needs a screen that is already open, since it searches through the view. It returns only
    // once the results have settled, so callers can read the tiles at once.
    void ShowQuery(const std::string &query, int total, int count)
    {
        ServeSaves(QueryTarget(query), total, Saves(count));
        view->Search(query);
        Settle();
    }
    // Compares addresses against the window's own list. That differs from being in saveButtons:
    // after an empty result the old tiles are still in saveButtons although the window no longer
    // holds them.
    bool InWindow(const ui::Component *component) const
    {
        for (const ui::Component *held : view->Components)
            if (held == component)
                return true;
        return false;
    }
    std::string Message() const { return view->errorLabel ? view->errorLabel->GetText() : "<none>"; }
    // Serves the saves' thumbnails: 16:9 pictures, green above and magenta below.
    void ServeThumbnails(const std::vector<Save> &saves)
    {
        // Pixels lie row after row, so pixel (x, y) is at y * 320 + x. Rows 0 to 89 take the first
        // colour and rows 90 to 179 the second.
        ImageBuffer image(320, 180);
        for (int y = 0; y < 180; y++)
            for (int x = 0; x < 320; x++)
                image.Buffer[y * 320 + x] = y < 90 ? PixRGB(40, 200, 40) : PixRGB(200, 40, 200);
        // The picture is packed once and the same bytes are served under every save's own path,
        // such as "/100_small.sbi" for save 100.
        const std::vector<unsigned char> packed = PackImageBuffer(image);
        for (const Save &save : saves)
            server.Route(StaticServerHost, "/" + std::to_string(save.id) + "_small.sbi",
                         FakeHttpServer::Ok(std::string(packed.begin(), packed.end())));
    }
    // Gives false if the wait ends with a tile still bare. With no tiles the condition holds at
    // once, so callers check the number of tiles first.
    bool EveryTileHasItsThumbnail()
    {
        return TickAndDeliverUntil(engine,
                                   [&]
                                   {
                                       // The list is read anew on every pass, so tiles that are
                                       // replaced during the wait are followed too.
                                       for (ui::SaveButton *tile : view->saveButtons)
                                           if (!tile->Thumbnail)
                                               return false;
                                       return true;
                                   });
    }
};

struct Place
{
    int x, y, w, h;
};

// Uses EXPECT rather than ASSERT, so one misplaced component does not hide the others. The name
// tells which call failed, because the reported line is the one in here.
void ExpectPlace(const ui::Component *component, Place place, const char *name)
{
    EXPECT_EQ(component->Position, ui::Point(place.x, place.y)) << name;
    EXPECT_EQ(component->Size, ui::Point(place.w, place.h)) << name;
}
} // namespace

TEST_F(SearchViewTest, FixedLayout)
{
    // No saves and no tags: what is checked here must hold without any results.
    OpenFrontPage(0, 0);
    EXPECT_EQ(view->Position, ui::Point(0, 0));
    EXPECT_EQ(view->Size, ui::Point(1617, 940));
    // The top row leaves uneven gaps: the field ends at 60 + 1379 = 1439 and the next button
    // starts at 1454, while the last one ends at 1547 + 61 = 1608, nine pixels short of the
    // window's 1617.
    ExpectPlace(view->searchField, {60, 10, 1379, 17}, "search field");
    ExpectPlace(view->favButton, {1454, 10, 17, 17}, "favourites");
    ExpectPlace(view->sortButton, {1477, 10, 61, 17}, "sort");
    ExpectPlace(view->ownButton, {1547, 10, 61, 17}, "my own");
    ExpectPlace(view->previousButton, {2, 922, 50, 16}, "prev");
    // Mirrors the previous button: 1565 + 50 = 1615 leaves two pixels on the right, as x = 2 does
    // on the left, and 922 + 16 = 938 leaves two below.
    ExpectPlace(view->nextButton, {1565, 922, 50, 16}, "next");
    ExpectPlace(view->pageCountLabel, {814, 922, 50, 16}, "page count");
    ExpectPlace(view->loadingSpinner, {796, 482, 24, 24}, "spinner");
    // Four buttons of 100 with gaps of 5 run from 601 to 1016, which leaves 601 pixels on both
    // sides. They lie over the page count at 814 in the same row, so the two groups must not be
    // visible together.
    ExpectPlace(view->removeSelected, {601, 922, 100, 16}, "delete");
    ExpectPlace(view->unpublishSelected, {706, 922, 100, 16}, "unpublish");
    ExpectPlace(view->favouriteSelected, {811, 922, 100, 16}, "favourite");
    ExpectPlace(view->clearSelection, {916, 922, 100, 16}, "clear selection");
    EXPECT_EQ(view->nextButton->GetText(), "Next \x95");
    // The space after the escape matters: a hex escape takes in every hex digit that follows it,
    // and a space ends it.
    EXPECT_EQ(view->previousButton->GetText(), "\x96 Prev");
    EXPECT_EQ(view->searchField->placeholder, "[search]");
    EXPECT_EQ(view->searchField->Appearance.Icon, 16);
    EXPECT_EQ(view->pageTextbox->GetInputType(), ui::Textbox::Digits);
    // GetText gives the raw text, so the leading \b and the letter o belong to the expected
    // string.
    EXPECT_EQ(view->tagsLabel->GetText(), "\bo" "Popular Tags:");
    for (ui::Button *button : {view->favButton, view->sortButton, view->ownButton})
        EXPECT_TRUE(button->GetTogglable());
    EXPECT_EQ(view->favButton->Appearance.BorderNormal, ui::Colour(170, 170, 170, 255));
}

TEST_F(SearchViewTest, FrontPageShowsFifteenTilesUnderTheTagCloud)
{
    // The server sends 20 saves but the front page takes only the first 15, three rows of five,
    // because the tag cloud uses the space above them.
    OpenFrontPage(20, 20, {10, 5});
    ASSERT_EQ(view->saveButtons.size(), 15u);
    for (std::size_t i = 0; i < 15; i++)
    {
        // Tile 7 is row 1, column 2, at x = 2 + 646 = 648 and y = 250 + 224 = 474. Five columns of
        // 323 plus the left 2 fill the width of 1617, and the last row ends at 250 + 448 + 222 =
        // 920, two pixels above the page controls.
        const int row = int(i) / 5, column = int(i) % 5;
        ExpectPlace(view->saveButtons[i], {2 + 323 * column, 250 + 224 * row, 321, 222}, "tile");
        // The ids of Saves run up from 100, so this checks that the server's order is kept from
        // left to right and then down.
        EXPECT_EQ(view->saveButtons[i]->GetSave()->GetID(), 100 + int(i));
        EXPECT_TRUE(InWindow(view->saveButtons[i]));
    }
    EXPECT_TRUE(InWindow(view->tagsLabel));
    EXPECT_TRUE(InWindow(view->motdLabel));
    EXPECT_EQ(view->tagsLabel->Position, ui::Point(270, 44));
    EXPECT_EQ(view->motdLabel->Position, ui::Point(51, 30));
    EXPECT_EQ(view->tagButtons.size(), 2u);
    EXPECT_EQ(view->errorLabel, nullptr);
    EXPECT_FALSE(view->loadingSpinner->Visible);
}

TEST_F(SearchViewTest, OtherSearchesShowUpToTwentyTilesInFourRows)
{
    // A tag is served on purpose: the cloud has to vanish because of the search, not because there
    // were no tags.
    OpenFrontPage(20, 20, {10});
    ShowQuery("many", 20, 20);
    ASSERT_EQ(view->saveButtons.size(), 20u);
    for (std::size_t i = 0; i < 20; i++)
    {
        // Without the cloud the grid starts at 29 and the rows are one pixel closer. Tile 19 is
        // row 3, column 4, at (1294, 698), and ends at 919, still above the page controls.
        const int row = int(i) / 5, column = int(i) % 5;
        ExpectPlace(view->saveButtons[i], {2 + 323 * column, 29 + 223 * row, 321, 221}, "tile");
    }
    // The two labels only leave the window and their pointers stay in the view, while the tag
    // buttons are dropped from their list.
    EXPECT_FALSE(InWindow(view->tagsLabel));
    EXPECT_FALSE(InWindow(view->motdLabel));
    EXPECT_TRUE(view->tagButtons.empty());

    ShowQuery("few", 7, 7);
    ASSERT_EQ(view->saveButtons.size(), 7u);
    // Seven results keep the spacing of a full page: index 4 ends the first row and index 5 starts
    // the second at the left edge.
    EXPECT_EQ(view->saveButtons[4]->Position, ui::Point(2 + 323 * 4, 29));
    EXPECT_EQ(view->saveButtons[5]->Position, ui::Point(2, 29 + 223));
    EXPECT_EQ(view->saveButtons[6]->Position, ui::Point(325, 29 + 223));
}

TEST_F(SearchViewTest, MessagesInPlaceOfTiles)
{
    // The gate is shut before the screen opens, which holds the answers back so that the loading
    // state can be looked at. It has to be opened again before Settle, which waits for those
    // answers.
    ThreadGate::Instance().Shut();
    Open();
    EXPECT_EQ(Message(), "Loading...");
    EXPECT_TRUE(view->loadingSpinner->Visible);
    EXPECT_FALSE(view->nextButton->Enabled);
    EXPECT_FALSE(view->sortButton->Enabled);
    ThreadGate::Instance().Open();
    Settle();
    EXPECT_EQ(Message(), "\bo" "No saves found");
    EXPECT_FALSE(view->loadingSpinner->Visible);
    EXPECT_TRUE(view->sortButton->Enabled);
    EXPECT_EQ(view->errorLabel->Position, ui::Point(708, 464));
    EXPECT_FALSE(view->pageTextbox->Visible);

    // The request itself succeeds and the failure is in the answer's body: status 0 with an error
    // text. That text is shown in place of the usual message for an empty list.
    Route(QueryTarget("broken"), FakeHttpServer::Ok(R"({"Status": 0, "Error": "Search is down"})"));
    view->Search("broken");
    Settle();
    EXPECT_EQ(Message(), "\bo" "Search is down");

    // Tiles replace the message, and the message comes back for the next empty list.
    ShowQuery("some", 3, 3);
    EXPECT_EQ(view->errorLabel, nullptr);
    EXPECT_EQ(view->saveButtons.size(), 3u);
    ShowQuery("none", 0, 0);
    EXPECT_EQ(Message(), "\bo" "No saves found");
    // The old tiles are out of the window, not yet deleted.
    EXPECT_EQ(view->saveButtons.size(), 3u);
    EXPECT_FALSE(InWindow(view->saveButtons[0]));
}

TEST_F(SearchViewTest, TagButtonsAndTheirLevels)
{
    // The index is the tag's number and the value its count. The first count, 40, is the measure
    // for the others, and 30 tags are more than the 24 that fit.
    std::vector<int> counts(30, 10);
    counts[0] = 40;
    counts[1] = 0;
    counts[2] = 20;
    counts[3] = 80; // more than the first tag
    OpenFrontPage(5, 5, counts);
    ASSERT_EQ(view->tagButtons.size(), 24u);
    // Six columns and four rows. Tag 7 is column 1 of row 1, and tag 23 ends at 61 + 138 + 44 =
    // 243, above the first tiles at 250. Steps of 269 by 46 leave gaps of two pixels between
    // buttons of 267 by 44.
    ExpectPlace(view->tagButtons[0], {2, 61, 267, 44}, "first tag");
    ExpectPlace(view->tagButtons[7], {2 + 269, 61 + 46, 267, 44}, "eighth tag");
    ExpectPlace(view->tagButtons[23], {2 + 269 * 5, 61 + 46 * 3, 267, 44}, "last tag");
    EXPECT_EQ(view->tagButtons[5]->GetText(), "tag5");
    struct Case
    {
        int index, level;
    };
    // The levels fit 127 + 128 * count / first count, held at 255: 0 gives 127, 20 of 40 gives 127
    // + 64 = 191, 10 of 40 gives 127 + 32 = 159, and 80 of 40 would pass 255 and stops there.
    for (const Case &c : {Case{0, 255}, Case{1, 127}, Case{2, 191}, Case{3, 255}, Case{4, 159}})
    {
        const ui::Appearance &look = view->tagButtons[c.index]->Appearance;
        EXPECT_EQ(look.TextNormal, ui::Colour(c.level, c.level, c.level, 255)) << c.index;
        // Hovering dims red and green to five sixths in whole numbers and keeps blue, so level 191
        // becomes (159, 159, 191), a bluish tone.
        EXPECT_EQ(look.TextHover, ui::Colour(c.level * 5 / 6, c.level * 5 / 6, c.level, 255)) << c.index;
        EXPECT_EQ(look.BorderNormal, ui::Colour(0, 0, 0, 255));
        EXPECT_EQ(look.BorderHover, ui::Colour(0, 0, 0, 255));
        EXPECT_EQ(look.BorderActive, ui::Colour(0, 0, 0, 255));
        EXPECT_EQ(look.BackgroundHover, ui::Colour(0, 0, 0, 255));
    }

    // A tag searches itself.
    ServeSaves(QueryTarget("tag5"), 0, {});
    // The field takes the tag's name within the click itself, which is why it is checked before
    // Settle. The search it starts is checked only afterwards.
    Click(view->tagButtons[5]);
    EXPECT_EQ(view->searchField->GetText(), "tag5");
    Settle();
    EXPECT_EQ(SaveSearches().back(), "GET " + QueryTarget("tag5"));
    EXPECT_TRUE(view->tagButtons.empty());
}

TEST_F(SearchViewTest, AFirstTagCountedZeroTimesDrawsEveryTagAtOneLevel)
{
    // The first count is what the others are measured by, so at zero there is no share to work
    // out. All tags then get 192, even the third with its count of 3.
    OpenFrontPage(5, 5, {0, 0, 3});
    ASSERT_EQ(view->tagButtons.size(), 3u);
    for (ui::Button *button : view->tagButtons)
        EXPECT_EQ(button->Appearance.TextNormal, ui::Colour(192, 192, 192, 255));
}

TEST_F(SearchViewTest, PageControlsFollowTheCountLabelsWidth)
{
    OpenFrontPage(20, 20);
    // 240 saves at 20 a page make 12 pages, which gives the label two digits.
    ShowQuery("twelve", 240, 20);
    EXPECT_EQ(view->pageCountLabel->GetText(), "of 12");
    // The width is measured with the real font instead of written down as a number. The box starts
    // at 819 - width and is width - 4 wide, so its right edge stays at 815 however long the label
    // gets.
    const int width = Canvas::TextWidth("of 12");
    EXPECT_EQ(view->pageLabel->Position.X, 788 - width);
    EXPECT_EQ(view->pageTextbox->Position.X, 819 - width);
    EXPECT_EQ(view->pageTextbox->Size.X, width - 4);
    EXPECT_EQ(view->pageTextbox->GetText(), "1");
    EXPECT_TRUE(view->pageTextbox->Visible);
    EXPECT_FALSE(view->previousButton->Visible);
    EXPECT_TRUE(view->nextButton->Visible);

    // The answer for page 12 has to be routed before SetPage asks for it. Being the last page, it
    // shows Prev and hides Next, the reverse of page 1.
    ServeSaves(QueryTarget("twelve", 12), 240, Saves(20));
    controller->SetPage(12);
    Settle();
    EXPECT_TRUE(view->previousButton->Visible);
    EXPECT_FALSE(view->nextButton->Visible);
    EXPECT_EQ(view->pageTextbox->GetText(), "12");
}

TEST_F(SearchViewTest, SelectionSwapsThePageControlsForTheBulkButtons)
{
    LogIn(User::ElevationModerator);
    // Two saves are published and one is not. With all three selected the button offers Unpublish;
    // without save 2 it is one against one, and the tie offers Publish.
    std::vector<Save> saves = {{1, "A", "bob", true}, {2, "B", "bob", true}, {3, "C", "bob", false}};
    ServeSaves(FrontPage, 3, saves);
    OpenSettled();
    for (ui::SaveButton *tile : view->saveButtons)
    {
        EXPECT_TRUE(tile->Selectable);
        EXPECT_TRUE(tile->ShowVotes);
    }
    // Selecting goes through the controller by save id, not by tile index: id 3 is the tile at
    // index 2.
    controller->SetSaveSelected(1, true);
    controller->SetSaveSelected(2, true);
    controller->SetSaveSelected(3, true);
    EXPECT_EQ(view->unpublishSelected->GetText(), "Unpublish");
    EXPECT_FALSE(view->publish);
    EXPECT_TRUE(view->saveButtons[2]->Selected);
    EXPECT_TRUE(view->removeSelected->Visible);
    EXPECT_FALSE(view->pageTextbox->Visible);

    controller->SetSaveSelected(2, false);
    EXPECT_EQ(view->unpublishSelected->GetText(), "Publish");
    EXPECT_TRUE(view->publish);
    EXPECT_FALSE(view->saveButtons[1]->Selected);

    // One click empties the model's selection, hides all four bulk buttons and brings the page box
    // back.
    Click(view->clearSelection);
    EXPECT_TRUE(model->GetSelected().empty());
    for (ui::Button *button :
         {view->removeSelected, view->unpublishSelected, view->favouriteSelected, view->clearSelection})
        EXPECT_FALSE(button->Visible);
    EXPECT_TRUE(view->pageTextbox->Visible);
}

TEST_F(SearchViewTest, VotesShowForTheAuthorOnlyWithoutElevation)
{
    // Logged in without elevation, the user sees votes only on a save of their own, yet can still
    // select someone else's.
    LogIn();
    ServeSaves(FrontPage, 2, {{1, "Mine", "alice"}, {2, "Theirs", "bob"}});
    OpenSettled();
    ASSERT_EQ(view->saveButtons.size(), 2u);
    EXPECT_TRUE(view->saveButtons[0]->ShowVotes);
    EXPECT_FALSE(view->saveButtons[1]->ShowVotes);
    EXPECT_TRUE(view->saveButtons[1]->Selectable);
    // Settle lets whatever the log-out sets going finish, and the tile is then fetched through the
    // view again in case the list was rebuilt.
    LogOut();
    Settle();
    EXPECT_FALSE(view->saveButtons[0]->Selectable);
}

TEST_F(SearchViewTest, SortButtonShowsTheOrder)
{
    // This is the request the click will send, with the colon of sort:date escaped as %3A, so it
    // is routed up front.
    ServeSaves("/Browse.json?Start=0&Count=20&Search_Query=sort%3Adate", 0, {});
    OpenSettled();
    EXPECT_EQ(view->sortButton->GetText(), "By votes");
    EXPECT_EQ(view->sortButton->Appearance.Icon, 12);
    // The toggle state goes with the order: off for votes, on for date. Text, icon and state have
    // to change together.
    EXPECT_FALSE(view->sortButton->GetToggleState());
    Click(view->sortButton);
    Settle();
    EXPECT_EQ(view->sortButton->GetText(), "By date");
    EXPECT_EQ(view->sortButton->Appearance.Icon, 13);
    EXPECT_TRUE(view->sortButton->GetToggleState());
}

TEST_F(SearchViewTest, MessageOfTheDayFollowsTheClient)
{
    // Set before the screen exists and without a notification, so the view must read the message
    // when it is opened. Once it is open, a change reaches it through the notification.
    Client::Instance().SetMessageOfTheDay("Welcome back");
    OpenFrontPage(0, 0);
    EXPECT_EQ(view->motdLabel->GetText(), "Welcome back");
    Client::Instance().SetMessageOfTheDay("Server moves {a:https://example.org|tonight}");
    Client::Instance().NotifyMessageOfTheDay();
    EXPECT_EQ(view->motdLabel->GetPlainText(), "Server moves tonight");
    // A message that does not parse shows nothing and harms nothing.
    Client::Instance().SetMessageOfTheDay("{broken");
    Client::Instance().NotifyMessageOfTheDay();
    EXPECT_EQ(view->motdLabel->GetPlainText(), "");
}

TEST_F(SearchViewTest, PictureOfTheFrontPage)
{
    Client::Instance().SetMessageOfTheDay("Welcome to the save browser: the most popular saves of the week");
    std::vector<int> counts;
    for (int i = 0; i < 24; i++)
        counts.push_back(100 - i * 4);
    // The counts fall from 100 to 8 in steps of 4, so all 24 tags differ in level. The last one
    // comes to 127 + 10 = 137, well below the white of the first.
    OpenFrontPage(400, 20, counts);
    for (int frame = 0; frame < 5; frame++)
    {
        engine.Tick();
        engine.Draw();
    }
    const ImageBuffer frame = FramePart(canvas->GetFrame(), 0, 0, WINDOWW, WINDOWH);
    const Pixel ground = RgbAt(frame, 0, 61); // the window's own black, left of the tag cloud
    EXPECT_EQ(ground, 0u);
    // The frame is in screen coordinates, so blocks are found by ScreenPosition and not by
    // Position.
    const auto drawnIn = [&](const ui::Component *component) {
        const ui::Point at = component->ScreenPosition();
        return CountOther(frame, ground, at.X, at.Y, component->Size.X, component->Size.Y);
    };
    // The brightest channel of the block: a tag's text is drawn at its level of grey.
    const auto brightest = [&](const ui::Component *component) {
        const ui::Point at = component->ScreenPosition();
        int most = 0;
        // CountWhere serves only to walk the pixels here: the predicate records the brightest
        // channel and returns false, and the count is thrown away.
        CountWhere(frame, at.X, at.Y, component->Size.X, component->Size.Y, [&](Pixel p) {
            most = std::max({most, PixR(p), PixG(p), PixB(p)});
            return false;
        });
        return most;
    };

    // The limits on drawn pixels are low on purpose. They show that something was drawn without
    // depending on the exact shapes of the letters.
    EXPECT_GT(drawnIn(view->motdLabel), 100) << "the message of the day";
    // Every tag's name, the most used one white, the others at their own level; nothing
    // in the two-pixel gaps between the tags.
    ASSERT_EQ(view->tagButtons.size(), 24u);
    for (const ui::Button *tag : view->tagButtons)
    {
        EXPECT_GT(drawnIn(tag), 20) << tag->GetText();
        // Comparing with red alone is enough, because a tag's level is the same in all three
        // channels. It needs at least one pixel of the text drawn at full strength.
        EXPECT_EQ(brightest(tag), tag->Appearance.TextNormal.Red) << tag->GetText();
    }
    EXPECT_EQ(brightest(view->tagButtons[0]), 255);
    EXPECT_LT(brightest(view->tagButtons[23]), 255);
    // The first tag ends at 2 + 267 = 269 and the next starts at 271, so for column 1 the strip
    // covers x 269 and 270. Its height of 182 spans all four rows.
    for (int column = 1; column < 6; column++)
        EXPECT_EQ(CountOther(frame, ground, 2 + 269 * column - 2, 61, 2, 46 * 4 - 2), 0) << "gap " << column;
    for (int row = 1; row < 4; row++)
        EXPECT_EQ(CountOther(frame, ground, 2, 61 + 46 * row - 2, 269 * 6 - 2, 2), 0) << "gap above row " << row;
    // Every tile shows something of its save, and the page count its text.
    ASSERT_FALSE(view->saveButtons.empty());
    for (const ui::SaveButton *tile : view->saveButtons)
        EXPECT_GT(drawnIn(tile), 20) << tile->Title;
    EXPECT_GT(drawnIn(view->pageCountLabel), 10) << view->pageCountLabel->GetText();
    WritePng(FramePart(canvas->GetFrame(), 0, 0, WINDOWW, WINDOWH), "search.png");
}

// Five full columns of thumbnails, under the tag cloud and without it: each thumbnail with
// its frame and vote bar inside its own tile, the fifth column's too.
TEST_F(SearchViewTest, EveryThumbnailStaysInsideItsTile)
{
    // The same 20 saves answer both searches, and their thumbnails are routed before opening. The
    // front page shows 15 of them and the query all 20.
    const std::vector<Save> saves = Saves(20);
    ServeSaves(FrontPage, 20, saves);
    ServeSaves(QueryTarget("many"), 20, saves);
    ServeTags({10, 5});
    ServeThumbnails(saves);
    OpenSettled();
    ASSERT_EQ(view->saveButtons.size(), 15u);
    ASSERT_TRUE(EveryTileHasItsThumbnail());
    {
        // The block ends the trace, so failures further down are not labelled with the front page.
        SCOPED_TRACE("front page");
        tileregions::ExpectThumbnailsInsideTiles(engine, view->saveButtons);
    }
    WritePng(FramePart(canvas->GetFrame(), 0, 0, WINDOWW, WINDOWH), "search-tiles-front-page.png");

    view->Search("many");
    Settle();
    ASSERT_EQ(view->saveButtons.size(), 20u);
    // The search made new tiles, so their thumbnails have to be waited for again; the earlier wait
    // says nothing about them.
    ASSERT_TRUE(EveryTileHasItsThumbnail());
    {
        SCOPED_TRACE("results");
        tileregions::ExpectThumbnailsInsideTiles(engine, view->saveButtons);
    }
    WritePng(FramePart(canvas->GetFrame(), 0, 0, WINDOWW, WINDOWH), "search-tiles.png");
}

// A list of 60 saves paged through with the Next button, on the front page (15 under the tag
// cloud, then pages of 20) and for a query (pages of 20): every save is shown once, no page
// is empty, and the pages the screen names are the pages there are.
TEST_F(SearchViewTest, PagingShowsEverySaveOfTheListOnce)
{
    struct Case
    {
        const char *query;
        // The target is a function because the two lists start their pages differently: page 2
        // begins at save 15 on the front page and at save 20 for a query.
        std::function<std::string(int)> target;
        const char *pageCount;
        std::vector<std::size_t> pageSizes;
    };
    // 60 saves make 15 + 20 + 20 + 5 on the front page and three times 20 for the query. The empty
    // query comes first because opening the screen already shows it.
    const Case cases[] = {
        {"", FrontPageTarget, "of 4", {15, 20, 20, 5}},
        {"sixty", [](int page) { return QueryTarget("sixty", page); }, "of 3", {20, 20, 20}},
    };
    const std::vector<Save> list = Saves(60);
    for (const Case &c : cases)
    {
        SCOPED_TRACE(std::string("query \"") + c.query + "\"");
        // The server answers each page's request with the 20 saves from its start on.
        for (int page = 1; page <= 5; page++)
        {
            const std::string target = c.target(page);
            // "Start=" is six characters long, and stoul stops at the first character that is not
            // a digit, so the rest of the address does no harm.
            const std::size_t start = std::stoul(target.substr(target.find("Start=") + 6));
            // Pages past the end get an empty list: for the query's page 5 the start is 80, the
            // end is held at 60, and the smaller of the two keeps the first iterator inside the
            // list. A screen that pages too far would thus show up as an empty page.
            const std::size_t end = std::min(list.size(), start + 20);
            ServeSaves(target, 60,
                       std::vector<Save>(list.begin() + std::min(start, end), list.begin() + end));
        }
        // The controller is null only in the first round. The second case searches on the same
        // open screen, so it also covers going from the last front page back to page 1.
        if (!controller)
            OpenSettled();
        else
        {
            view->Search(c.query);
            Settle();
        }

        std::vector<int> shown;
        std::vector<std::size_t> pageSizes;
        for (int page = 1;; page++)
        {
            // The loop ends when Next is hidden, so this limit stops the test if the button never
            // goes away.
            ASSERT_LE(page, 10);
            EXPECT_EQ(model->GetPageNum(), page);
            EXPECT_EQ(view->pageCountLabel->GetText(), c.pageCount);
            pageSizes.push_back(view->saveButtons.size());
            for (ui::SaveButton *tile : view->saveButtons)
                shown.push_back(tile->GetSave()->GetID());
            if (!view->nextButton->Visible)
                break;
            Click(view->nextButton);
            Settle();
        }
        EXPECT_EQ(pageSizes, c.pageSizes);
        // The ids 100 to 159 in order. Comparing whole lists catches a save that is missing,
        // repeated or out of place.
        std::vector<int> expected(60);
        std::iota(expected.begin(), expected.end(), 100);
        EXPECT_EQ(shown, expected);
    }
}
