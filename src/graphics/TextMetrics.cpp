// Measuring, hit-testing and word-wrapping texts of the built-in font.
//
// All measures share one walk: TEXT_COLOUR with its letter and TEXT_RGB with its three
// bytes are skipped (a zero byte inside them ends the text); every other byte counts
// at its glyph's width, TEXT_INVERT, TEXT_RESTORE and (in one-line measures) the
// newline included.
#include <algorithm>

#include "common/TextEscapes.h"
#include "graphics/Canvas.h"
#include "graphics/Font.h"

namespace
{
// Steps p over an escape and its argument bytes, stopping at a zero byte; false
// (p untouched) when p is not at an escape.
bool SkipEscape(const char *&p)
{
    int arguments;
    if (*p == TEXT_COLOUR)
        arguments = 1;
    else if (*p == TEXT_RGB)
        arguments = 3;
    else
        return false;
    p++;
    for (int i = 0; i < arguments && *p; i++)
        p++;
    return true;
}

int GlyphWidth(char c)
{
    return FontCharWidth(static_cast<unsigned char>(c));
}

bool IsWrapDelimiter(char c)
{
    return c == ' ' || c == '.' || c == ',' || c == '!' || c == '?' || c == '\n';
}

// Bytes of the word starting at p, up to the next delimiter or the end.
int WordLength(const char *p)
{
    int length = 0;
    while (p[length] && !IsWrapDelimiter(p[length]))
        length++;
    return length;
}

// Whether the word at p goes to a new line: it does not fit into what is left of the
// line, and less than a third of the line is left (longer words are broken instead).
bool WordStartsNewLine(const char *p, int wordLength, int x, int width)
{
    const int room = width - x;
    const int fitting = Canvas::CharIndexAtX(p, room);
    return fitting < wordLength && wordLength > 0 && room < width / 3;
}
} // namespace

int Canvas::CharWidth(unsigned char code)
{
    return FontCharWidth(code);
}

int Canvas::TextWidth(const char *text)
{
    if (!text || !*text)
        return -1;
    int width = 0;
    for (const char *p = text; *p;)
    {
        if (SkipEscape(p))
            continue;
        width += GlyphWidth(*p++);
    }
    return width - 1;
}

int Canvas::TextWidthN(const char *text, int n)
{
    if (!text || !*text || n <= 0)
        return -1;
    int width = 0;
    for (const char *p = text; *p && n > 0;)
    {
        if (SkipEscape(p))
            continue;
        width += GlyphWidth(*p++);
        n--;
    }
    return width - 1;
}

void Canvas::TextSize(const char *text, int &width, int &height)
{
    width = 0;
    height = FONT_H;
    if (!text)
        return;
    int line = 0;
    for (const char *p = text; *p;)
    {
        if (*p == '\n')
        {
            line = 0;
            height += FONT_LINE_HEIGHT;
            p++;
            continue;
        }
        if (SkipEscape(p))
            continue;
        line += GlyphWidth(*p++);
        width = std::max(width, line);
    }
}

int Canvas::CharIndexAtX(const char *text, int x)
{
    if (!text)
        return 0;
    int sum = 0;
    int glyphs = 0;
    for (const char *p = text; *p;)
    {
        if (SkipEscape(p))
            continue;
        const int w = GlyphWidth(*p);
        if (sum + w / 2 >= x)
            break;
        sum += w;
        glyphs++;
        p++;
    }
    return glyphs;
}

int Canvas::FittingLength(const char *text, int width)
{
    if (!text)
        return 0;
    int sum = 0;
    const char *end = text;
    for (const char *p = text; *p && *p != '\n';)
    {
        if (SkipEscape(p))
            continue;
        sum += GlyphWidth(*p++);
        if (sum - 1 > width)
            break;
        end = p;
    }
    return int(end - text);
}

int Canvas::PositionOfCharIndex(const char *text, int n, int &x, int &y)
{
    int lines = 1;
    x = 0;
    y = 0;
    if (!text)
        return lines;
    for (const char *p = text; n > 0 && *p;)
    {
        if (*p == '\n')
        {
            lines++;
            x = 0;
            y += FONT_LINE_HEIGHT;
            n--;
            p++;
        }
        else if (*p == TEXT_COLOUR || *p == TEXT_RGB)
        {
            n -= *p == TEXT_COLOUR ? 2 : 4;
            SkipEscape(p);
        }
        else
        {
            x += GlyphWidth(*p++);
            n--;
        }
    }
    return lines;
}

int Canvas::CharIndexAtPoint(const char *text, int x, int y)
{
    if (!text)
        return 0;
    int sum = 0;
    int top = 0;
    const char *p = text;
    while (*p)
    {
        if (*p == '\n')
        {
            sum = 0;
            top += FONT_LINE_HEIGHT;
            p++;
            continue;
        }
        if (SkipEscape(p))
            continue;
        const int w = GlyphWidth(*p);
        if ((sum + w / 2 >= x && top + FONT_H >= y) || y < top)
            break;
        sum += w;
        p++;
    }
    return int(p - text);
}

int Canvas::WrappedTextHeight(const char *text, int width)
{
    int lines = 1;
    if (!text)
        return lines * FONT_LINE_HEIGHT;
    int x = 0;
    for (const char *p = text; *p;)
    {
        const int wordLength = WordLength(p);
        if (WordStartsNewLine(p, wordLength, x, width))
        {
            x = 0;
            lines++;
        }
        // The word and the delimiter after it; an escape is one item.
        for (int item = 0; item <= wordLength && *p; item++)
        {
            if (*p == '\n')
            {
                lines++;
                x = 0;
                p++;
            }
            else if (!SkipEscape(p))
            {
                const int w = GlyphWidth(*p++);
                x += w;
                if (x >= width)
                {
                    lines++;
                    x = w;
                }
            }
        }
    }
    return lines * FONT_LINE_HEIGHT;
}

void Canvas::WrappedPosition(const char *text, int n, int width, int &x, int &y)
{
    int penX = 0;
    int line = 0;
    int placed = 0;
    for (const char *p = text; p && *p && placed < n;)
    {
        const int wordLength = WordLength(p);
        if (WordStartsNewLine(p, wordLength, penX, width))
        {
            penX = 0;
            line++;
        }
        // Every byte is one item here, escapes and newlines included.
        for (int item = 0; item <= wordLength && *p && placed < n; item++)
        {
            penX += GlyphWidth(*p++);
            placed++;
            if (penX >= width)
            {
                penX = 0;
                line++;
            }
        }
    }
    x = penX - 1;
    y = line * FONT_LINE_HEIGHT;
}
