#pragma once

#include <cstdint>

// Cuts the segment to the stretch inside the box (Liang-Barsky), the ends rounded to
// whole pixels; false when no stretch of it lies inside.
bool ClipSegment(std::int64_t &x1, std::int64_t &y1, std::int64_t &x2, std::int64_t &y2, double left, double top,
                 double right, double bottom);

// Cuts a very long line to the part that can touch a width by height frame (with a
// small margin), so that a far-off end costs no walk through millions of pixels off
// the frame. Lines no longer than the limit are left exactly as given, so ordinary
// drawing stays pixel for pixel. False when nothing of the line comes near the frame.
bool ClipLongLine(int &x1, int &y1, int &x2, int &y2, int width, int height);
