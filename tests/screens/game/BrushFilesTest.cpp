// Custom brush files: the brushes the game model appends after its three built-in ones,
// and the lines printed for the files it skips.
#include <algorithm>

#include "screens/game/BitmapBrush.h"
#include "screens/game/BrushFiles.h"
#include "screens/game/EllipseBrush.h"
#include "screens/game/GameModelFixture.h"
#include "screens/game/TriangleBrush.h"

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

namespace
{
// Splits the captured output at newlines. A final newline adds no empty entry, and empty text
// gives an empty list.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class BrushFilesTest : public GameModelTest
{
protected:
    void SetUp() override
    {
        GameModelTest::SetUp();
        // Makes the parent folder too, which the writes below need. The folder named x.sxb has the
        // right extension but cannot be read as a file.
        std::filesystem::create_directories("Brushes/x.sxb");
        // 16 bytes are a 4 by 4 square, so this one loads, with radius 2.
        TempFolder::Write("Brushes/sixteen.sxb", std::string(16, char(200)));
        // The length is passed because the literal holds zero bytes, which would otherwise end the
        // string early. 0x80 and 0x7f are 128 and 127, the two sides of the threshold.
        TempFolder::Write("Brushes/nine.sxb", std::string("\xff\x00\xff\x80\x7f\x80\xff\x00\xff", 9));
        TempFolder::Write("Brushes/ten.sxb", std::string(10, char(255)));
        TempFolder::Write("Brushes/zero.sxb", "");
        // 1 << 20 is 1024 * 1024, a perfect square, so it is the size and not the shape that gets
        // this file refused.
        TempFolder::Write("Brushes/huge.sxb", std::string(1 << 20, char(255)));
        // A side of 401 is still accepted and gives radius 200.
        TempFolder::Write("Brushes/largest.sxb", std::string(401 * 401, char(255)));
        // Nine bytes would make a valid 3 by 3 brush, but with this extension the file yields
        // neither a brush nor a line.
        TempFolder::Write("Brushes/notes.txt", std::string(9, char(255)));
    }

    // Compared without regard to order, since the lines follow the directory's order.
    const std::vector<std::string> expectedLines = {
        "Brushes: Skipping Brushes/x.sxb. Could not open",
        "Brushes: Skipping Brushes/ten.sxb. Invalid bitmap size",
        "Brushes: Skipping Brushes/zero.sxb. Could not open",
        "Brushes: Skipping Brushes/huge.sxb. Could not open",
    };
};
} // namespace

TEST_F(BrushFilesTest, ValidFilesBecomeBrushesAndTheOthersAreSkippedWithTheirLine)
{
    ::testing::internal::CaptureStdout();
    const std::vector<std::unique_ptr<Brush>> brushes = LoadBrushFiles(Client::Instance());
    EXPECT_THAT(Lines(::testing::internal::GetCapturedStdout()), UnorderedElementsAreArray(expectedLines));

    // In the directory's order, which is not fixed: sort by size.
    std::vector<ui::Point> radii;
    for (const auto &brush : brushes)
    {
        ASSERT_NE(dynamic_cast<BitmapBrush *>(brush.get()), nullptr);
        radii.push_back(brush->GetRadius());
    }
    std::sort(radii.begin(), radii.end(), [](ui::Point a, ui::Point b) { return a.X < b.X; });
    EXPECT_THAT(radii, ElementsAre(ui::Point(1, 1), ui::Point(2, 2), ui::Point(200, 200)));
}

TEST_F(BrushFilesTest, TheShapesAreTheFilesBytesOf128AndMore)
{
    ::testing::internal::CaptureStdout();
    const std::vector<std::unique_ptr<Brush>> brushes = LoadBrushFiles(Client::Instance());
    ::testing::internal::GetCapturedStdout();
    // Counts the brushes recognised by size, so the test cannot pass when neither turns up. The
    // 401 by 401 brush matches no branch.
    int checked = 0;
    for (const auto &brush : brushes)
    {
        const ui::Point size = brush->GetSize();
        const unsigned char *bitmap = brush->GetBitmap();
        if (size == ui::Point(3, 3))
        {
            // Turning bytes into bools makes every nonzero byte true. The centre byte, 127, is the
            // one that drops out of the middle row, while its neighbours of 128 stay.
            const std::vector<bool> set(bitmap, bitmap + 9);
            EXPECT_THAT(set, ElementsAre(true, false, true, true, false, true, true, false, true));
            checked++;
        }
        else if (size == ui::Point(5, 5))
        {
            // A 4 by 4 file: the last row and column stay empty.
            for (int i = 0; i < 25; i++)
                EXPECT_EQ(bitmap[i] != 0, i % 5 != 4 && i / 5 != 4) << i;
            checked++;
        }
    }
    EXPECT_EQ(checked, 2);
}

TEST_F(BrushFilesTest, TheModelAppendsThemAfterTheEllipseRectangleAndTriangle)
{
    ::testing::internal::CaptureStdout();
    GameModel &m = MakeModel();
    EXPECT_THAT(Lines(::testing::internal::GetCapturedStdout()), UnorderedElementsAreArray(expectedLines));
    const std::vector<Brush *> brushes = m.GetBrushList();
    // Three built-in brushes and the three valid files.
    ASSERT_EQ(brushes.size(), 6u);
    EXPECT_NE(dynamic_cast<EllipseBrush *>(brushes[0]), nullptr);
    // The exact type is compared because a cast to Brush would also accept the derived brushes.
    EXPECT_EQ(typeid(*brushes[1]), typeid(Brush));
    EXPECT_NE(dynamic_cast<TriangleBrush *>(brushes[2]), nullptr);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(brushes[i]->GetRadius(), ui::Point(4, 4));
    for (int i = 3; i < 6; i++)
        EXPECT_NE(dynamic_cast<BitmapBrush *>(brushes[i]), nullptr);
    // The ID is an index into the list, so 5 selects the last of the six.
    m.SetBrushID(5);
    EXPECT_EQ(m.GetBrush(), brushes[5]);
}

TEST_F(BrushFilesTest, WithoutTheDirectoryThereAreOnlyTheBuiltInBrushes)
{
    std::filesystem::remove_all("Brushes");
    ::testing::internal::CaptureStdout();
    // A missing directory is not an error: no brush is added and nothing is printed.
    EXPECT_EQ(MakeModel().GetBrushList().size(), 3u);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}
