// A one-line text whose source carries inline regions, "{" letter ":" argument "|"
// shown text "}", which may nest. The regions are taken out of the shown text and
// remembered with the range they cover; a click inside a region with the letter "a"
// opens its argument as a web address. A malformed source throws
// RichTextParseException.
#pragma once

#include <string>
#include <vector>

#include "ui/Component.h"
#include "ui/RichLabelRegion.h"
#include "ui/RichTextParseException.h"

namespace ui
{
class RichLabel : public Component
{
public:
    std::string sourceText;
    std::string shownText;
    std::vector<RichLabelRegion> regions; // in the order their "}" was met: inner ones first

    // Throws RichTextParseException for a malformed text.
    RichLabel(Point position, Point size, std::string text);
    ~RichLabel() override;

    void Draw(const Point &screenPos) override;
    // Any button opens every link region under the pointer, in list order.
    void OnMouseClick(int x, int y, int button) override;

    // Keeps the text even when it fails to parse (and throws).
    void SetText(const std::string &text);
    std::string GetPlainText() const { return shownText; }
    std::string GetText() const { return sourceText; }

private:
    // Rebuilds the shown text and the regions from the source; after a throw the shown
    // text is empty and the regions are those closed before the error.
    void ParseText();
};
} // namespace ui
