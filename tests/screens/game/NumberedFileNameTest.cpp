/*
 * Checks that the name search pads its number to at least six digits, steps past names already on
 * disk, and hands back through the number argument the one it settled on, so a later call can
 * resume from there.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "screens/game/NumberedFileName.h"

TEST(NumberedFileNameTest, SixDigitsAtLeastAndTakenNamesSkipped)
{
    TempFolder folder;
    const std::string prefix = folder / "screenshot_";
    int number = 0;
    EXPECT_EQ(NextFreeNumberedName(prefix, number, ".png"), prefix + "000000.png");
    EXPECT_EQ(number, 0);

    TempFolder::Write(prefix + "000000.png", "x");
    TempFolder::Write(prefix + "000001.png", "x");
    EXPECT_EQ(NextFreeNumberedName(prefix, number, ".png"), prefix + "000002.png");
    EXPECT_EQ(number, 2);
    // Another extension is another name.
    number = 0;
    EXPECT_EQ(NextFreeNumberedName(prefix, number, ".ppm"), prefix + "000000.ppm");

    number = 999999;
    EXPECT_EQ(NextFreeNumberedName(prefix, number, ".png"), prefix + "999999.png");
    // Six digits is a minimum width, so 1000000 keeps all seven.
    number = 1000000;
    EXPECT_EQ(NextFreeNumberedName(prefix, number, ".png"), prefix + "1000000.png");
}
