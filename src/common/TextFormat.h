// Preparing text for display or for a request: cleaning escapes and unwanted bytes,
// formatting dates and times, percent-encoding.
#pragma once

#include <ctime>
#include <string>

// Cleans text in place and returns a copy of the result. removeColour drops TEXT_COLOUR
// and TEXT_RGB with the bytes after them, and TEXT_RESTORE (otherwise they stay, and
// the bytes after the first two are not examined); newlinesToSpace turns line feeds and
// carriage returns into spaces; numericOnly keeps only digits; ascii drops bytes below
// 32, from 127 up (so every byte of a multi-byte character) and 127 itself.
std::string CleanText(std::string &text, bool ascii, bool removeColour, bool newlinesToSpace = false,
                      bool numericOnly = false);

// A save's date for the preview: "%H:%M:%S" for today, "%d %B" for another day of this
// year, "%b %Y" for another year (local time).
std::string FormatShortDate(std::time_t when);

// The local time of when through strftime with format (at most 127 bytes).
std::string FormatUnixTime(std::time_t when, const std::string &format);

// ASCII letters and digits as they are, every other byte as "%XX" (upper-case hex);
// the text is read up to its first zero byte.
std::string UrlEncode(const std::string &text);

// Printable ASCII (space to "~") as it is, every other byte as "\x" and two lower-case hex
// digits, so that bytes read from a file can be shown on a terminal.
std::string EscapeUnprintable(const std::string &bytes);
