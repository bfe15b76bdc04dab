/*
 * Checks the text helpers on fixed inputs: cleaning of text with embedded colour escapes,
 * percent-encoding, escaping of unprintable bytes, and date formatting. The cleaning cases go
 * through one wrapper, which also compares the returned text with the argument after the call. The
 * date cases build their moments in local time, partly relative to the current clock, so the
 * expected texts hold in any time zone.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "common/TextEscapes.h"
#include "common/TextFormat.h"

namespace
{
std::string Clean(std::string text, bool ascii, bool removeColour, bool newlinesToSpace, bool numericOnly)
{
    const std::string copy = CleanText(text, ascii, removeColour, newlinesToSpace, numericOnly);
    EXPECT_EQ(copy, text) << "the argument is cleaned in place";
    return copy;
}

TEST(TextFormatTest, CleanTextRemovesOrKeepsEscapesWhole)
{
    // The "w" belongs to the colour escape, so removal takes it too and only "ab" is left.
    const std::string coloured = std::string("a") + TEXT_COLOUR + "wb";
    EXPECT_EQ(Clean(coloured, false, true, false, false), "ab");
    // Kept escapes are skipped, not filtered, so their letter survives ascii too.
    EXPECT_EQ(Clean(coloured, true, false, false, false), coloured);
    // A cut-off escape: three bytes should follow but only "z" does, so removal stops at the end
    // of the text and leaves "x".
    EXPECT_EQ(Clean(std::string("x") + TEXT_RGB + "z", false, true, false, false), "x");
    EXPECT_EQ(Clean(std::string("x") + TEXT_COLOUR, false, true, false, false), "x");
    // The three bytes after TEXT_RGB may be anything, control bytes included.
    const std::string rgb = std::string("q") + TEXT_RGB + "\x01\x02\x03" + "r";
    EXPECT_EQ(Clean(rgb, true, false, false, false), rgb);
    EXPECT_EQ(Clean(rgb, true, true, false, false), "qr");
    // This escape carries no bytes of its own, so the "b" after it stays.
    EXPECT_EQ(Clean(std::string("a") + TEXT_RESTORE + "b", false, true, false, false), "ab");
    EXPECT_EQ(Clean(std::string("a") + TEXT_RESTORE + "b", false, false, false, false),
              std::string("a") + TEXT_RESTORE + "b");
}

TEST(TextFormatTest, CleanTextFiltersPlainBytes)
{
    EXPECT_EQ(Clean("caf\xC3\xA9\tx\n", true, false, false, false), "cafx\n");
    // The literal is split because a hex escape takes every hex digit that follows, and "b" is
    // one.
    EXPECT_EQ(Clean("a\x7F"
                    "b",
                    true, false, false, false),
              "ab");
    EXPECT_EQ(Clean(std::string("i") + TEXT_INVERT + "j", true, false, false, false), "ij");
    EXPECT_EQ(Clean("12a3", false, false, false, true), "123");
    EXPECT_EQ(Clean("-5", false, false, false, true), "5");
    // Line ends are never removed, only turned into spaces on request.
    EXPECT_EQ(Clean("1\r\n2", true, true, false, true), "1\r\n2");
    // Each line-end byte becomes its own space, so "\r\n" gives two.
    EXPECT_EQ(Clean("a\r\nb", true, true, true, false), "a  b");
}

TEST(TextFormatTest, UrlEncodeKeepsOnlyLettersAndDigits)
{
    EXPECT_EQ(UrlEncode("a b/c"), "a%20b%2Fc");
    EXPECT_EQ(UrlEncode("\xC3\xA9"), "%C3%A9");
    EXPECT_EQ(UrlEncode("AZaz09-_.~"), "AZaz09%2D%5F%2E%7E");
    // The explicit length keeps the zero byte in the string; encoding ends there, so "cd" is
    // dropped.
    EXPECT_EQ(UrlEncode(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(UrlEncode(""), "");
}

TEST(TextFormatTest, EscapeUnprintableKeepsOnlyPrintableAscii)
{
    EXPECT_EQ(EscapeUnprintable(" az~AZ09\\'"), " az~AZ09\\'");
    EXPECT_EQ(EscapeUnprintable("\x8f\x1f\x7f\xff"), "\\x8f\\x1f\\x7f\\xff");
    // Unlike in UrlEncode, a zero byte does not end the text but is escaped like the newline.
    EXPECT_EQ(EscapeUnprintable(std::string("a\0\nb", 4)), "a\\x00\\x0ab");
    EXPECT_EQ(EscapeUnprintable(""), "");
}

TEST(TextFormatTest, FormatShortDateDependsOnHowLongAgo)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string today = FormatShortDate(now);
    ASSERT_EQ(today.size(), 8u);
    EXPECT_EQ(today[2], ':');
    EXPECT_EQ(today[5], ':');
    EXPECT_EQ(today.substr(0, 2), FormatUnixTime(now, "%H"));

    // Noon on 15 March two years back: month abbreviation and year.
    std::tm earlier{};
    earlier.tm_year = local.tm_year - 2;
    earlier.tm_mon = 2;
    earlier.tm_mday = 15;
    earlier.tm_hour = 12;
    // A negative value lets mktime work out daylight saving itself; noon keeps a shift of an hour
    // from changing the day.
    earlier.tm_isdst = -1;
    EXPECT_EQ(FormatShortDate(std::mktime(&earlier)), "Mar " + std::to_string(1900 + local.tm_year - 2));

    // Another day of this year: day and full month name.
    std::tm sameYear{};
    sameYear.tm_year = local.tm_year;
    // Months count from 0, so this is June, or July when it is June now; the date can then never
    // be today.
    sameYear.tm_mon = local.tm_mon == 5 ? 6 : 5;
    sameYear.tm_mday = 3;
    sameYear.tm_hour = 12;
    sameYear.tm_isdst = -1;
    EXPECT_EQ(FormatShortDate(std::mktime(&sameYear)), local.tm_mon == 5 ? "03 July" : "03 June");
}

TEST(TextFormatTest, FormatUnixTimeUsesTheCallersPattern)
{
    std::tm moment{};
    moment.tm_year = 2001 - 1900;
    moment.tm_mon = 0;
    moment.tm_mday = 2;
    moment.tm_hour = 3;
    moment.tm_min = 4;
    moment.tm_sec = 5;
    moment.tm_isdst = -1;
    const std::time_t when = std::mktime(&moment);
    EXPECT_EQ(FormatUnixTime(when, "%Y-%m-%d %H:%M:%S"), "2001-01-02 03:04:05");
    // More than the 128-byte buffer holds gives an empty text, never an overrun.
    EXPECT_EQ(FormatUnixTime(when, std::string(200, 'x')), "");
}
} // namespace
