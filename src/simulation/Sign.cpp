/*
 * Turns a sign's stored text into what is drawn and where: DisplayText resolves readouts against
 * the simulation and strips links through ParseLink, and Bounds sizes the box from the resulting
 * text. Nothing is cached, so a readout follows the simulation's current maps at each call.
 */
#include "simulation/Sign.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include "graphics/Canvas.h"
#include "simulation/Simulation.h"

namespace
{
constexpr std::size_t MaxShownLength = 255;

std::string Format(const char *format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
} // namespace

Sign::Sign(std::string text, int x, int y, int justification)
    : x(x), y(y), justification(justification), text(std::move(text))
{
}

int Sign::ParseLink(const std::string &text, char *kind)
{
    if (text.size() < 4 || text[0] != '{')
        return 0;
    const char letter = text[1];
    std::size_t bar;
    if (letter == 'c' || letter == 't')
    {
        if (text[2] != ':' || !IsDigit(text[3]))
            return 0;
        bar = 4;
        while (bar < text.size() && IsDigit(text[bar]))
            bar++;
    }
    else if (letter == 's')
    {
        // Character 3 starts the search text whatever it is.
        if (text[2] != ':')
            return 0;
        bar = text.find('|', 4);
    }
    else if (letter == 'b')
        bar = 2;
    else
        return 0;
    // A search link without a bar gives npos here, which the size test rejects before text[bar] is
    // read.
    if (bar >= text.size() || text[bar] != '|' || text.back() != '}')
        return 0;
    if (kind)
        *kind = letter;
    return int(bar);
}

std::string Sign::DisplayText(const Simulation &sim) const
{
    // The cut comes before link parsing, so a longer link normally loses its closing brace and is
    // shown as raw text.
    const std::string shown = text.substr(0, MaxShownLength);
    const bool inArea = InArea(x, y);
    if (shown == "{p}")
        return Format("Pressure: %3.2f", inArea ? sim.pressure[y / CELL][x / CELL] : 0.0f);
    if (shown == "{aheat}")
        return Format("%3.2f", (inArea ? sim.ambientHeat[y / CELL][x / CELL] : 0.0f) - 273.15);
    if (shown == "{t}")
    {
        const int entry = inArea ? sim.pmap[y][x] : 0;
        return Format("Temp: %4.2f", entry ? sim.parts[ID(entry)].temp - 273.15 : 0.0);
    }
    // For "{c:123|go}" the bar is at 6 and the size is 10, so 2 characters from position 7 are
    // kept: "go".
    if (const int bar = ParseLink(shown, nullptr))
        return shown.substr(bar + 1, shown.size() - bar - 2);
    return shown;
}

Sign::Box Sign::Bounds(const std::string &shownText) const
{
    const int width = Canvas::TextWidth(shownText) + 5;
    const int height = 15;
    int left;
    if (justification == 0)
        left = x;
    else if (justification == 2)
        left = x - width;
    else
        left = x - width / 2;
    // At y = 18 the box starts at 22, below the point; at y = 19 it starts at 1, still on screen.
    const int top = y < 19 ? y + 4 : y - 18;
    return {left, top, width, height};
}
