// The online and local save records and the thumbnail record.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "client/GameSave.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/Thumbnail.h"

namespace
{
using Tags = std::list<std::string>;

// Fills the long constructor. Its description and its published flag differ from what the short
// constructor leaves, so a copy that dropped either of them would show.
SaveInfo FullInfo(Tags tags)
{
    return SaveInfo(7, 100, 200, 3, 1, 1, "author", "title", "about", true, std::move(tags));
}

TEST(SaveInfoTest, TagsAreKeptInStableByteWiseOrder)
{
    // Upper case sorts before lower case because 'F' is a smaller byte than 'f', and the repeated
    // "fire" stays in the list twice.
    EXPECT_EQ(FullInfo({"water", "Fire", "fire", "fire"}).GetTags(), (Tags{"Fire", "fire", "fire", "water"}));
    // A prefix sorts first; bytes above 127 sort after ASCII.
    EXPECT_EQ(FullInfo({"\xc3\xa9t\xc3\xa9", "firework", "fire", "zz"}).GetTags(),
              (Tags{"fire", "firework", "zz", "\xc3\xa9t\xc3\xa9"}));

    SaveInfo info(1, 0, 0, 0, 0, "u", "n");
    // SetTags has to sort just as the constructor does, and it replaces the list: after the later
    // call with "q" none of the earlier tags remain.
    info.SetTags({"b", "a", "c", "a"});
    EXPECT_EQ(info.GetTags(), (Tags{"a", "a", "b", "c"}));
    info.SetTags({"q"});
    EXPECT_EQ(info.GetTags(), (Tags{"q"}));
}

TEST(SaveInfoTest, ShortConstructorLeavesTheRestEmpty)
{
    // The dates and vote counts all differ, so two arguments stored in each other's place would
    // fail a check below.
    SaveInfo info(5, 10, 20, 4, 2, "someone", "A save");
    EXPECT_EQ(info.GetID(), 5);
    EXPECT_EQ(info.createdDate, 10);
    EXPECT_EQ(info.updatedDate, 20);
    EXPECT_EQ(info.GetVotesUp(), 4);
    EXPECT_EQ(info.GetVotesDown(), 2);
    EXPECT_EQ(info.GetUserName(), "someone");
    EXPECT_EQ(info.GetName(), "A save");
    EXPECT_EQ(info.GetVote(), 0);
    EXPECT_FALSE(info.favourite);
    EXPECT_EQ(info.comments, 0);
    EXPECT_EQ(info.views, 0);
    EXPECT_EQ(info.GetVersion(), 0);
    EXPECT_EQ(info.GetDescription(), "");
    EXPECT_FALSE(info.GetPublished());
    EXPECT_TRUE(info.GetTags().empty());
    EXPECT_EQ(info.GetGameSave(), nullptr);
}

TEST(SaveInfoTest, CopyClearsFavouriteAndOwnsItsOwnSave)
{
    SaveInfo original = FullInfo({"b", "a"});
    // Set to true first, so that the false read from the copy proves a reset. The counters and the
    // version are non-zero for the opposite reason: they must be carried over.
    original.favourite = true;
    original.comments = 9;
    original.views = 99;
    original.SetVersion(3);

    SaveInfo bare(original);
    EXPECT_FALSE(bare.favourite);
    EXPECT_EQ(bare.comments, 9);
    EXPECT_EQ(bare.views, 99);
    EXPECT_EQ(bare.GetVersion(), 3);
    EXPECT_EQ(bare.GetDescription(), "about");
    EXPECT_TRUE(bare.GetPublished());
    EXPECT_EQ(bare.GetTags(), (Tags{"a", "b"}));
    // The original holds no save at this point, so this covers copying a null save pointer.
    EXPECT_EQ(bare.GetGameSave(), nullptr);

    // The SaveInfo takes over the raw pointer, which is why the test never deletes it.
    original.SetGameSave(new GameSave(8, 6));
    original.GetGameSave()->waterEEnabled = true;
    SaveInfo copy(original);
    ASSERT_NE(copy.GetGameSave(), nullptr);
    // Equal content behind a different address shows a deep copy. With a shared pointer, clearing
    // the original's save below would leave the copy pointing at freed memory.
    EXPECT_NE(copy.GetGameSave(), original.GetGameSave());
    EXPECT_EQ(copy.GetGameSave()->blockWidth, 8);
    EXPECT_TRUE(copy.GetGameSave()->waterEEnabled);
    original.SetGameSave(nullptr); // the copy's save outlives the original's
    EXPECT_EQ(copy.GetGameSave()->blockHeight, 6);
}

TEST(SaveInfoTest, SetGameSaveReplacesAndNullClears)
{
    // Run under AddressSanitizer, a leaked or doubly deleted save shows here.
    SaveInfo info(1, 0, 0, 0, 0, "u", "n");
    info.SetGameSave(new GameSave(4, 4));
    // The pointer is kept to check that the very object handed over is stored, not a duplicate.
    // The first save has no other holder, so replacing it must also free it.
    GameSave *second = new GameSave(2, 2);
    info.SetGameSave(second);
    EXPECT_EQ(info.GetGameSave(), second);
    info.SetGameSave(nullptr);
    EXPECT_EQ(info.GetGameSave(), nullptr);
    // Left in place on purpose, so that the destructor has a save to free as well.
    info.SetGameSave(new GameSave(1, 1));
}

TEST(SaveFileTest, FromPathAndCopies)
{
    SaveFile file("Saves/thing.sbx");
    EXPECT_EQ(file.GetFilename(), "Saves/thing.sbx");
    // Until SetDisplayName is called, the display name is the whole path, folder and extension
    // included.
    EXPECT_EQ(file.GetDisplayName(), "Saves/thing.sbx");
    EXPECT_EQ(file.GetError(), "");
    EXPECT_EQ(file.GetGameSave(), nullptr);
    EXPECT_EQ(file.GetThumbnail(), nullptr);

    // Now differs from the path, so a copy that rebuilt the display name from the file name would
    // fail.
    file.SetDisplayName("thing");
    file.SetError("broken");
    SaveFile bare(file);
    EXPECT_EQ(bare.GetFilename(), "Saves/thing.sbx");
    EXPECT_EQ(bare.GetDisplayName(), "thing");
    EXPECT_EQ(bare.GetError(), "broken");
    EXPECT_EQ(bare.GetGameSave(), nullptr);
    EXPECT_EQ(bare.GetThumbnail(), nullptr);

    const Pixel pixels[2] = {0x112233, 0x445566};
    file.SetGameSave(new GameSave(3, 5));
    file.SetThumbnail(new Thumbnail(1, 2, pixels, 2, 1));
    SaveFile copy(file);
    ASSERT_NE(copy.GetGameSave(), nullptr);
    EXPECT_NE(copy.GetGameSave(), file.GetGameSave());
    EXPECT_EQ(copy.GetGameSave()->blockWidth, 3);
    ASSERT_NE(copy.GetThumbnail(), nullptr);
    EXPECT_NE(copy.GetThumbnail(), file.GetThumbnail());
    // Comparing the thumbnail objects alone is not enough, as two of them could still share one
    // pixel buffer.
    EXPECT_NE(copy.GetThumbnail()->data, file.GetThumbnail()->data);
    EXPECT_EQ(copy.GetThumbnail()->data[1], 0x445566u);
}

TEST(ThumbnailTest, CopiesItsPixels)
{
    const Pixel pixels[3] = {1, 2, 3};
    Thumbnail thumbnail(4, 5, pixels, 3, 1);
    // The constructor copies the caller's pixels, so the source array may go away or change
    // afterwards.
    EXPECT_NE(thumbnail.data, pixels);
    EXPECT_EQ(thumbnail.data[2], 3u);
    Thumbnail copy(thumbnail);
    EXPECT_EQ(copy.id, 4);
    EXPECT_EQ(copy.date, 5);
    EXPECT_NE(copy.data, thumbnail.data);
    EXPECT_EQ(copy.data[0], 1u);

    // Null pixels are accepted together with a non-zero size. The size is kept, Resize leaves it
    // alone, and a copy has null data too.
    Thumbnail empty(1, 1, nullptr, 10, 10);
    EXPECT_EQ(empty.data, nullptr);
    empty.Resize(5, 5); // no pixels: unchanged
    EXPECT_EQ(empty.width, 10);
    EXPECT_EQ(Thumbnail(empty).data, nullptr);
}

struct ResizeCase
{
    int width, height, maxWidth, maxHeight, expectedWidth, expectedHeight;
};

class ThumbnailResizeTest : public testing::TestWithParam<ResizeCase>
{
};

TEST_P(ThumbnailResizeTest, FitsInsideTheBounds)
{
    const ResizeCase c = GetParam();
    std::vector<Pixel> pixels(size_t(c.width * c.height), 0x808080);
    Thumbnail thumbnail(0, 0, pixels.data(), c.width, c.height);
    // Remembered before the resize, so that a picture which already fits can be shown to keep its
    // very buffer.
    const Pixel *before = thumbnail.data;
    thumbnail.Resize(ui::Point(c.maxWidth, c.maxHeight));
    EXPECT_EQ(thumbnail.width, c.expectedWidth);
    EXPECT_EQ(thumbnail.height, c.expectedHeight);
    // An assertion that ends the test here, because the checks below index into the data.
    ASSERT_NE(thumbnail.data, nullptr);
    // For a shrunk picture the centre pixel is read: at 200 x 150 that is index 75 * 200 + 100 =
    // 15100.
    if (c.expectedWidth == c.width && c.expectedHeight == c.height)
        EXPECT_EQ(thumbnail.data, before); // untouched, not resampled
    else
        // A flat grey stays grey through the filter.
        EXPECT_EQ(thumbnail.data[(c.expectedHeight / 2) * c.expectedWidth + c.expectedWidth / 2], 0x808080u);
}

// The picture keeps its proportions and is never enlarged, and a bound of -1 leaves that side
// unlimited. 400 x 300 within 200 x 200 is halved to 200 x 150; with only the height bound to 100
// the width becomes 400 * 100 / 300, cut to 133.
INSTANTIATE_TEST_SUITE_P(Cases, ThumbnailResizeTest,
                         testing::Values(ResizeCase{400, 300, 200, 200, 200, 150},
                                         ResizeCase{400, 300, -1, 100, 133, 100},
                                         ResizeCase{400, 300, 800, 600, 400, 300},
                                         ResizeCase{100, 50, 50, -1, 50, 25},
                                         ResizeCase{100, 50, 100, 50, 100, 50},
                                         ResizeCase{100, 50, -1, -1, 100, 50}));
} // namespace
