// A text label pinned to a point of the simulation area. Its text may be a readout
// ("{p}", "{aheat}", "{t}") or a link ("{c:123|text}", "{t:123|text}", "{s:search|text}",
// "{b|text}") that the game screen acts on when the sign is clicked.
#pragma once

#include <string>

class Simulation;

struct Sign
{
    int x = 0;
    int y = 0;
    int justification = 0; // 0 left, 1 centred, 2 right, 3 centred without pointer line
    std::string text;

    // The label box on screen, in pixels.
    struct Box
    {
        int left;
        int top;
        int width;
        int height;
    };

    Sign() = default;
    Sign(std::string text, int x, int y, int justification);

    // The text to draw: a readout's value, a link's shown text, or the text itself (at
    // most its first 255 characters).
    std::string DisplayText(const Simulation &sim) const;

    // The label box for this shown text (callers pass DisplayText's result): 5 pixels
    // wider than the text, 15 high, placed by the justification; a sign near the top
    // edge hangs below its point, any other stands above it.
    Box Bounds(const std::string &shownText) const;

    // For a link text, the position of its bar (at least 2) and, when kind is not null,
    // its kind letter ('c', 't', 's' or 'b'); 0 for any other text.
    static int ParseLink(const std::string &text, char *kind);
};
