// Before the window's X11 connection exists the clipboard stays inside the program.
#include <gtest/gtest.h>

#include "Clipboard.h"

TEST(ClipboardWithoutWindow, PasteGivesTheKeptCopy)
{
    PushClipboard("kept text");
    EXPECT_EQ(PullClipboard(), "kept text");
    PushClipboard("");
    EXPECT_EQ(PullClipboard(), "");
}
