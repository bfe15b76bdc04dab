/*
 * Turns marked-up source into plain shown text and a list of character ranges, then works from
 * those two. The constructor and SetText run the parser; Draw paints the shown text, and a click
 * is mapped to a character index in that same text and compared with the ranges. Drawing and hit
 * testing both take TextPosition as the text's origin, so they must change together.
 */
#include "ui/RichLabel.h"

#include <utility>

#include "Platform.h"
#include "graphics/Canvas.h"

namespace ui
{
namespace
{
constexpr size_t MaxOpenRegions = 256;

enum class ParseState
{
    Text,
    Letter,
    Colon,
    Argument
};
} // namespace

RichLabel::RichLabel(Point position, Point size, std::string text)
    : Component(position, size), sourceText(std::move(text))
{
    ParseText();
}

RichLabel::~RichLabel() = default;

void RichLabel::SetText(const std::string &text)
{
    sourceText = text;
    ParseText();
}

// Makes one pass over the source, with one state for each part of a region. "Go {a:x|here} now"
// shows "Go here now" and records the range 3 to 7 with the argument "x".
void RichLabel::ParseText()
{
    regions.clear();
    shownText.clear();
    std::string shown;
    // Regions still waiting for their "}", the innermost last. The states other than Text rely on
    // it not being empty, which holds because a region is pushed on leaving Text and popped only
    // in Text.
    std::vector<RichLabelRegion> open;
    ParseState state = ParseState::Text;
    int shownCount = 0;
    for (const char c : sourceText)
    {
        switch (state)
        {
        case ParseState::Text:
            if (c == '{')
            {
                if (open.size() >= MaxOpenRegions)
                    throw RichTextParseException("Too many nested regions");
                RichLabelRegion region;
                region.first = region.end = shownCount;
                open.push_back(region);
                state = ParseState::Letter;
            }
            else if (c == '}')
            {
                if (open.empty())
                    throw RichTextParseException("Unexpected '}'");
                regions.push_back(std::move(open.back()));
                open.pop_back();
            }
            else
            {
                // Only the innermost open region grows with the shown characters.
                shown += c;
                shownCount++;
                // The count runs over the whole text, so an outer region that resumes spans its
                // inner one: "{a:u|ab{b:v|c}d}" gives the outer 0 to 4 and the inner 2 to 3.
                if (!open.empty())
                    open.back().end = shownCount;
            }
            break;
        case ParseState::Letter:
            open.back().letter = (unsigned char)c;
            state = ParseState::Colon;
            break;
        case ParseState::Colon:
            if (c != ':')
                throw RichTextParseException("Expected ':'");
            state = ParseState::Argument;
            break;
        case ParseState::Argument:
            // Only "|" ends the argument, so colons and braces inside it are kept as they are.
            if (c == '|')
                state = ParseState::Text;
            else
                open.back().argument += c;
            break;
        }
    }
    // A source that stops inside a region's header is caught here too, since that region is still
    // open.
    if (!open.empty())
        throw RichTextParseException("Unclosed region");
    shownText = std::move(shown);
    LayoutText(shownText);
}

void RichLabel::Draw(const Point &screenPos)
{
    const Colour colour = Appearance.TextNormal;
    GetCanvas()->DrawText(screenPos.X + TextPosition.X, screenPos.Y + TextPosition.Y, shownText, colour.Red,
                          colour.Green, colour.Blue, 255);
}

void RichLabel::OnMouseClick(int x, int y, int button)
{
    const int index = Canvas::CharIndexAtPoint(shownText, x - TextPosition.X, y - TextPosition.Y);
    for (const RichLabelRegion &region : regions)
        if (region.letter == 'a' && region.first <= index && index <= region.end)
            Platform::OpenUri(region.argument);
}
} // namespace ui
