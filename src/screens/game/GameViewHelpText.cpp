// The help text shown over the game window when it opens (h with ctrl, or F1, brings it
// back), in the font's colour escapes.
#include <string>
#include <vector>

#include "client/OnlineAddresses.h"
#include "common/TextEscapes.h"
#include "screens/game/GameView.h"

namespace
{
// HelpText assembles the text from a list of lines, putting a colour escape before some of them
// and a line break between neighbours. The constants and Colour exist for that list alone, and the
// result is a new string on each call, with no state kept here.
constexpr char ChatChannel[] = "#siltbox on irc.libera.chat";
constexpr unsigned char RuleGlyph = 127;
constexpr int RuleLength = 19;

// The braces matter: they build a string of exactly two characters, the escape and its letter.
// With parentheses the first value would be taken as a repeat count.
std::string Colour(char letter)
{
    return std::string{TEXT_COLOUR, letter};
}
} // namespace

std::string GameView::HelpText()
{
    // Each entry becomes one line of text. Neighbouring literals with no comma between them join
    // into a single entry, so a lost comma silently merges two lines. The version is written out
    // in both the first and the last entry; change them together.
    const std::vector<std::string> lines = {
        Colour('l') + "The Siltbox - Version 92.1 - " + ProjectWebsite + ", " + ChatChannel,
        std::string(RuleLength, char(RuleGlyph)),
        "",
        Colour('g') + "Control+C/V/X are Copy, Paste and cut respectively.",
        Colour('g') + "To choose a material, hover over one of the icons on the right, it will show a selection of "
                      "elements in that group.",
        Colour('g') + "Pick your material from the menu using mouse left/right buttons.",
        "Draw freeform lines by dragging your mouse left/right button across the drawing area.",
        "Shift+drag will create straight lines of particles.",
        "Ctrl+drag will result in filled rectangles.",
        "Ctrl+Shift+click will flood-fill a closed area.",
        "Use the mouse scroll wheel, or '[' and ']', to change the tool size for particles.",
        "Middle click or Alt+Click to \"sample\" the particles.",
        "Ctrl+Z will act as Undo.",
        "",
        Colour('o') + "Use 'Z' for a zoom tool. Click to make the drawable zoom window stay around. Use the wheel to "
                      "change the zoom strength.",
        "The spacebar can be used to pause physics. Use 'F' to step ahead by one frame.",
        "Use 'S' to save parts of the window as 'stamps'. 'L' loads the most recent stamp, 'K' shows a library of "
        "stamps you saved.",
        "Use 'P' to take a screenshot and save it into the current directory.",
        "Use 'H' to toggle the HUD. Use 'D' to toggle debug mode in the HUD.",
        "",
        Colour('g') + "Siltbox is written and kept by its contributors, with thanks to everyone who has sent",
        "fixes, ideas, elements and saves, and to the players who report what goes wrong.",
        "The list of contributors is kept at " + ProjectWebsite + "/contributors.",
        "",
        Colour('g') + "To use online features such as saving, you need to register at: " + Colour('r') +
            SaveServerWebAddress + "/Register.html",
        "",
        Colour('t') + "92.1.332 LIN32 MODVER 1 X86 X86_SSE X86_SSE2 LUACONSOLE GRAVFFT ",
    };
    std::string text;
    for (std::size_t i = 0; i < lines.size(); i++)
    {
        // Breaks go between lines and not after the last: three entries give two breaks.
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
    return text;
}
