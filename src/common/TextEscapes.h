// The in-band escapes of texts drawn with the built-in font.
//
// Drawing: TEXT_INVERT inverts the current colour; TEXT_COLOUR and a letter pick a
// fixed colour; TEXT_RGB and three bytes set red, green and blue (saving the colour
// before it); TEXT_RESTORE returns to the saved colour. Measuring skips TEXT_COLOUR
// and TEXT_RGB with the bytes after them and counts every other byte as a glyph.
#pragma once

constexpr char TEXT_INVERT = '\x01';
constexpr char TEXT_COLOUR = '\x08';
constexpr char TEXT_RESTORE = '\x0E';
constexpr char TEXT_RGB = '\x0F';

// Letters after TEXT_COLOUR.
constexpr char TEXT_BLUE = 'b';      // 0, 0, 255
constexpr char TEXT_GREY = 'g';      // 192, 192, 192
constexpr char TEXT_LIGHTRED = 'l';  // 255, 75, 75
constexpr char TEXT_ORANGE = 'o';    // 255, 216, 32
constexpr char TEXT_RED = 'r';       // 255, 0, 0
constexpr char TEXT_LIGHTBLUE = 't'; // 32, 170, 255
constexpr char TEXT_WHITE = 'w';     // 255, 255, 255

// The colour of a letter after TEXT_COLOUR; false (colour untouched) for any other letter.
bool TextColourOfLetter(char letter, int &r, int &g, int &b);
