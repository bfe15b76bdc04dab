// The arrow drawn into the frame when the system pointer is hidden (anaglyph mode).
#include "SdlFrontEnd.h"
#include "common/WindowSizes.h"

namespace
{
// W white, b black, '.' leaves the pixel alone; the tip is row 0, column 0.
const char *const arrowRows[] = {
    "W..........", "WW.........", "WbW........", "WbbW.......", "WbbbW......", "WbbbbW.....", "WbbbbbW....",
    "WbbbbbbW...", "WbbbbbbbW..", "WbbbbbbbbW.", "WbbbbbWWWWW", "WbbWbbW....", "WbW.WbbW...", "WW..WbbW...",
    "W....WbbW..", ".....WbbW..", "......WbbW.", "......WbbW.", ".......WW..",
};
} // namespace

void DrawCursorArrow(Pixel *frame, int tipX, int tipY)
{
    for (int row = 0; row < 19; row++)
    {
        const int y = tipY + row;
        if (y < 0 || y >= WINDOWH)
            continue;
        for (int column = 0; arrowRows[row][column]; column++)
        {
            const int x = tipX + column;
            const char cell = arrowRows[row][column];
            if (cell == '.' || x < 0 || x >= WINDOWW)
                continue;
            frame[y * WINDOWW + x] = cell == 'W' ? 0xFFFFFFFF : 0xFF000000;
        }
    }
}

void DrawSoftwareCursor(Pixel *frame)
{
    DrawCursorArrow(frame, lastMouseX, lastMouseY);
}
