/*
 * Bends point2 onto a horizontal, vertical or diagonal line through point1: an offset of (10, 4)
 * becomes (10, 0), and (10, 6) becomes (8, 8).
 */
#include <cstdlib>

#include "screens/game/GameView.h"

ui::Point GameView::lineSnapCoords(ui::Point point1, ui::Point point2)
{
    const int dx = point2.X - point1.X, dy = point2.Y - point1.Y;
    if (std::abs(dy) < std::abs(dx / 2))
        return ui::Point(point2.X, point1.Y);
    if (std::abs(dx) < std::abs(dy / 2))
        return ui::Point(point1.X, point2.Y);
    if (dx * dy < 1)
        return ui::Point(point1.X + (dx - dy) / 2, point1.Y + (dy - dx) / 2);
    const int t = (dx + dy) / 2;
    return ui::Point(point1.X + t, point1.Y + t);
}
