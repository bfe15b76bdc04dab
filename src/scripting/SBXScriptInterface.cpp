/*
 * Runs a console line as nested prefix commands over one shared queue of words. ExecuteCommand
 * splits the line and calls EvaluateNextWord until the queue is empty; that method pops a word,
 * classifies it, and either makes a literal value or calls a command method, which pulls its own
 * arguments from the same queue through EvaluateNextWord. Arguments must therefore be taken in the
 * order they are written. Failures travel as GeneralException up to ExecuteCommand, which keeps
 * the message in lastError, and changes made before the throw remain. FormatCommand uses the same
 * splitter and classifier just to colour the words.
 */
#include "scripting/SBXScriptInterface.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/TextEscapes.h"
#include "screens/game/GameController.h"
#include "screens/game/GameModel.h"
#include "scripting/ScriptExceptions.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/Engine.h"

namespace
{
// Must stay in step with the chain in EvaluateNextWord: a name listed here without a branch there
// would run CommandQuit, the chain's last resort.
const char *const commandNames[] = {"set", "create", "delete", "kill", "load", "reset", "bubble", "quit"};

// Cut at every blank (code 32) only; neighbouring blanks make empty words.
std::deque<std::string> SplitWords(const std::string &line)
{
    // The result holds at least one word: an empty line gives one empty word, and "set " gives
    // "set" and an empty word.
    std::deque<std::string> words;
    std::size_t start = 0;
    for (;;)
    {
        std::size_t blank = line.find(' ', start);
        if (blank == std::string::npos)
        {
            words.push_back(line.substr(start));
            return words;
        }
        words.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
}

// True for an empty range, so callers check first that a character follows. The cast matters
// because the C character tests are undefined for negative values other than EOF.
bool AllOf(const std::string &word, std::size_t from, int (*test)(int))
{
    for (std::size_t i = from; i < word.size(); i++)
        if (!test(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

bool ValidPosition(int x, int y) { return x >= 0 && x < XRES && y >= 0 && y < YRES; }

// An optional sign and decimal digits, stopping at the first other character; the sum is
// kept in unsigned arithmetic so that long words wrap instead of overflowing.
int ParseDecimal(const std::string &text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    unsigned int value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); i++)
        value = value * 10u + static_cast<unsigned int>(text[i] - '0');
    // Negation is also done unsigned: "-12" gathers 12, and 0 - 12 wraps to the bit pattern of
    // -12. Text without digits gives 0.
    return static_cast<int>(negative ? 0u - value : value);
}

// The caller supplies both an integer and a float form, and kind picks the one to store. The index
// must be a valid slot and the offset a non-negative one from GetParticlePropertyOffset, as
// neither is checked here.
void WriteField(Simulation &sim, int i, int offset, int kind, int integer, float number)
{
    Particle &part = sim.parts[i];
    // The offset counts bytes, hence the char pointer.
    char *field = reinterpret_cast<char *>(&part) + offset;
    // The type is changed through the simulation, with the particle's position cut to whole
    // pixels, instead of being written straight into the field.
    if (kind == 4)
        sim.ChangePartType(i, static_cast<int>(part.x), static_cast<int>(part.y), integer);
    else if (kind == 3)
        std::memcpy(field, &number, sizeof number);
    else
        std::memcpy(field, &integer, sizeof integer);
}
} // namespace

SBXScriptInterface::SBXScriptInterface(GameController *controller, GameModel *model)
    : CommandInterface(controller, model)
{
}

SBXScriptInterface::~SBXScriptInterface() = default;

ScriptValueKind SBXScriptInterface::ClassifyCommandWord(std::string word)
{
    // Command names are matched first, in full and with case, so "Set" is not a command.
    for (const char *name : commandNames)
        if (word == name)
            return TypeFunction;
    std::size_t i = 0;
    while (i < word.size() && (std::isdigit(static_cast<unsigned char>(word[i])) || (i == 0 && word[i] == '-')))
        i++;
    // Reached with digits alone, with or without a leading minus. An empty word also ends up here
    // and later evaluates to 0.
    if (i == word.size())
        return TypeNumber;
    char ch = word[i];
    // "1.5" and "-.5" are floats; "1." and "1.2.3" fall back to strings.
    if (ch == '.' && i + 1 < word.size())
        return AllOf(word, i + 1, std::isdigit) ? TypeFloat : TypeString;
    // "10,20" is a point, but "10,-5" is a string because a digit must follow the comma.
    // ScriptValue::ToPoint can still read that string as a point.
    if (ch == ',' && i + 1 < word.size() && std::isdigit(static_cast<unsigned char>(word[i + 1])))
        return AllOf(word, i + 1, std::isdigit) ? TypePoint : TypeString;
    // In "0x1F" the scan stops at the x with i = 1 and finds the 0 before it; in "#1F" it stops at
    // once.
    bool hexTail = ch == '#' || (ch == 'x' && i >= 1 && word[i - 1] == '0');
    if (!hexTail)
        return TypeString;
    // At least one hexadecimal digit is required, so a bare "#" or "0x" is a string.
    return i + 1 < word.size() && AllOf(word, i + 1, std::isxdigit) ? TypeNumber : TypeString;
}

int SBXScriptInterface::ParseIntegerWord(std::string word)
{
    std::size_t digits;
    if (!word.empty() && word[0] == '#')
        digits = 1;
    else if (word.size() >= 2 && word[0] == '0' && word[1] == 'x')
        digits = 2;
    else
        return ParseDecimal(word);
    unsigned int value = 0;
    for (std::size_t i = digits; i < word.size() && std::isxdigit(static_cast<unsigned char>(word[i])); i++)
    {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])));
        // "#1F" runs 1, then 1 * 16 + 15 = 31. Unsigned arithmetic lets "0xFFFFFFFF" wrap to -1 on
        // conversion.
        value = value * 16u + static_cast<unsigned int>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
    }
    return static_cast<int>(value);
}

int SBXScriptInterface::ExecuteCommand(std::string command)
{
    lastError = "";
    WordQueue words = SplitWords(command);
    std::deque<ScriptValue> results;
    try
    {
        // Each pass consumes a whole expression with its arguments, so "10 20" gives two results,
        // of which only the first is reported.
        while (!words.empty())
            results.push_back(EvaluateNextWord(&words));
    }
    catch (const GeneralException &e)
    {
        // If an earlier expression already gave a value, its text replaces this message below.
        lastError = e.GetMessage();
    }
    // The queue starts with at least one word, so no results means the first expression threw and
    // lastError holds its message.
    if (results.empty())
        return -1;
    try
    {
        // Some kinds have no text form: a line "1.5" ends with a conversion message and -1.
        lastError = results.front().ToString().GetString();
    }
    catch (const GeneralException &e)
    {
        lastError = e.GetMessage();
        return -1;
    }
    return 0;
}

std::string SBXScriptInterface::FormatCommand(std::string command)
{
    std::string formatted;
    for (const std::string &word : SplitWords(command))
    {
        char colour;
        // Words are judged by spelling alone and nothing is executed, so a half-typed line can be
        // formatted too.
        switch (ClassifyCommandWord(word))
        {
        case TypeNumber:
        case TypePoint:
            colour = TEXT_ORANGE;
            break;
        case TypeFunction:
            colour = TEXT_LIGHTBLUE;
            break;
        case TypeFloat:
            colour = TEXT_WHITE;
            break;
        default:
            colour = TEXT_GREY;
            break;
        }
        formatted += TEXT_COLOUR;
        formatted += colour;
        formatted += word;
        formatted += ' ';
    }
    return formatted;
}

// Recursion gives the nesting. In "set type create dust 10,10 watr", CommandSet takes "type", then
// its selector runs CommandCreate, which uses up "dust" and "10,10" and returns a particle index,
// and "watr" is left as the value.
ScriptValue SBXScriptInterface::EvaluateNextWord(WordQueue *words)
{
    // A missing argument is not an error yet; the command that needs it throws when it converts or
    // checks the Null value.
    if (words->empty())
        return ScriptValue(TypeNull, 0);
    std::string word = words->front();
    // Removed before dispatch, so that a command finds its first argument at the front.
    words->pop_front();
    switch (ClassifyCommandWord(word))
    {
    case TypeNumber:
        return ScriptValue(ParseIntegerWord(word));
    case TypeFloat:
        return ScriptValue(std::strtof(word.c_str(), nullptr));
    case TypePoint:
    {
        // For "10,20" the comma is at 2, giving "10" and "20".
        std::size_t comma = word.find(',');
        return ScriptValue(ParseDecimal(word.substr(0, comma)), ParseDecimal(word.substr(comma + 1)));
    }
    case TypeFunction:
        if (word == "set")
            return CommandSet(words);
        if (word == "create")
            return CommandCreate(words);
        if (word == "delete" || word == "kill")
            return CommandDelete(words);
        if (word == "load")
            return CommandLoad(words);
        if (word == "reset")
            return CommandReset(words);
        if (word == "bubble")
            return CommandBubble(words);
        return CommandQuit(words);
    default:
        // Names of elements and properties, and "all", pass through as plain text for the command
        // to interpret.
        return ScriptValue(word);
    }
}

ScriptValue SBXScriptInterface::CommandQuit(WordQueue *)
{
    ui::Engine::Instance().Quit();
    return ScriptValue(0);
}

ScriptValue SBXScriptInterface::CommandLoad(WordQueue *words)
{
    // A float is accepted and truncated, so 12.7 loads 12.
    int saveID = EvaluateNextWord(words).ToNumber().GetNumber();
    if (saveID < 1)
        throw GeneralException("Invalid save ID");
    controller->OpenSavePreview(saveID, 0, false);
    return ScriptValue(0);
}

ScriptValue SBXScriptInterface::CommandReset(WordQueue *words)
{
    std::string what = EvaluateNextWord(words).ToString().GetString();
    Simulation &sim = *model->GetSimulation();
    if (what == "pressure")
    {
        for (int y = 0; y < YCELLS; y++)
            for (int x = 0; x < XCELLS; x++)
                sim.pressure[y][x] = 0.0f;
    }
    else if (what == "velocity")
    {
        for (int y = 0; y < YCELLS; y++)
            for (int x = 0; x < XCELLS; x++)
                sim.velocityX[y][x] = sim.velocityY[y][x] = 0.0f;
    }
    else if (what == "sparks")
        controller->ResetSpark();
    else if (what == "temp")
    {
        // Type 0 marks an unused slot. The others return to their element's default temperature.
        for (Particle &part : sim.parts)
            if (part.type)
                part.temp = sim.elements[part.type].Temperature;
    }
    else
        throw GeneralException("Unknown reset command");
    return ScriptValue(0);
}

ScriptValue SBXScriptInterface::CommandDelete(WordQueue *words)
{
    // The selector may itself be a command: "delete create dust 10,10" removes the particle just
    // made.
    ScriptValue selector = EvaluateNextWord(words);
    Simulation &sim = *model->GetSimulation();
    if (selector.GetKind() == TypePoint)
    {
        auto [x, y] = selector.GetPoint();
        if (!ValidPosition(x, y))
            throw GeneralException("Invalid position");
        sim.DeletePartAt(x, y);
    }
    else if (selector.GetKind() == TypeNumber)
    {
        int index = selector.GetNumber();
        // This also catches the negative result of a create that the simulation refused.
        if (index < 0 || index >= NPART)
            throw GeneralException("Invalid particle index");
        sim.KillPart(index);
    }
    else
        throw GeneralException("Invalid particle reference");
    return ScriptValue(0);
}

ScriptValue SBXScriptInterface::CommandCreate(WordQueue *words)
{
    // Two separate statements fix the order: element first, then position.
    ScriptValue element = EvaluateNextWord(words);
    ScriptValue position = EvaluateNextWord(words).ToPoint();
    Simulation &sim = *model->GetSimulation();
    int type;
    if (element.GetKind() == TypeNumber)
        type = element.GetNumber();
    else if (element.GetKind() == TypeString)
        type = sim.ElementIdByName(element.GetString());
    else
        throw GeneralException("Invalid type");
    if (type == -1)
        throw GeneralException("Invalid particle type");
    auto [x, y] = position.GetPoint();
    if (!ValidPosition(x, y))
        throw GeneralException("Invalid position");
    // A number beyond one byte carries the extra value in its upper bits.
    int extra = -1;
    if (static_cast<unsigned int>(type) > 255u)
    {
        // The upper bits must be taken before the mask drops them: 261 (0x105) gives extra 1 and
        // type 5.
        extra = type >> 8;
        type &= 0xFF;
    }
    // Returning the index lets set and delete use a create as their selector.
    return ScriptValue(sim.CreatePart(-1, x, y, type, extra));
}

ScriptValue SBXScriptInterface::CommandBubble(WordQueue *words)
{
    auto [x, y] = EvaluateNextWord(words).ToPoint().GetPoint();
    if (!ValidPosition(x, y))
        throw GeneralException("Invalid position");
    Simulation &sim = *model->GetSimulation();
    // The simulation may refuse a ring particle (an edge, a taken pixel): only the
    // particles that were made are linked, and the ring is closed over them.
    std::vector<int> ring;
    // The point at angle 0, 18 pixels to the right of the centre.
    int first = sim.CreatePart(-1, x + 18, y, PT_SOAP);
    if (first >= 0)
        ring.push_back(first);
    for (int i = 1; i <= 30; i++)
    {
        // Steps of 0.2 radians reach 6.0 at i = 30, just short of a full turn. Around 100,100 the
        // first step lands on 117,103 after truncation.
        float angle = static_cast<float>(i) * 0.2f;
        int made = sim.CreatePart(-1, static_cast<int>(x + 18.0f * std::cos(angle)),
                                  static_cast<int>(y + 18.0f * std::sin(angle)), PT_SOAP);
        if (made < 0)
            continue;
        if (!ring.empty())
        {
            // The ring is a doubly linked list of particle indices: tmp points to the next one,
            // tmp2 to the previous one. A refused particle was skipped above, so its neighbours
            // link directly.
            sim.parts[ring.back()].ctype = 7;
            sim.parts[ring.back()].tmp = made;
            sim.parts[made].tmp2 = ring.back();
        }
        ring.push_back(made);
    }
    if (!ring.empty())
    {
        // Joins the last particle to the first; if just one was made, it links to itself.
        sim.parts[ring.back()].tmp = ring.front();
        sim.parts[ring.back()].ctype = 7;
        sim.parts[ring.front()].tmp2 = ring.back();
        sim.parts[ring.front()].ctype = 7;
    }
    return ScriptValue(0);
}

ScriptValue SBXScriptInterface::CommandSet(WordQueue *words)
{
    // All three arguments are evaluated before any check, so a nested create takes effect even if
    // the property proves invalid.
    std::string property = EvaluateNextWord(words).ToString().GetString();
    ScriptValue selector = EvaluateNextWord(words);
    ScriptValue value = EvaluateNextWord(words);
    Simulation &sim = *model->GetSimulation();

    int kind = 0;
    // Also fills kind, which later decides how WriteField stores the value.
    int offset = GetParticlePropertyOffset(property, kind);
    if (offset < 0)
        throw GeneralException("Invalid property");

    int integer = 0;
    float number = 0.0f;
    switch (value.GetKind())
    {
    case TypeNumber:
        integer = value.GetNumber();
        number = static_cast<float>(integer);
        break;
    case TypeFloat:
        number = value.GetFloat();
        integer = static_cast<int>(number);
        break;
    case TypeString:
    {
        std::string text = value.GetString();
        if (property == "temp")
        {
            // Text for a temperature needs a unit as its last character. Empty text is rejected
            // here, which keeps size() - 1 below from wrapping.
            char scale = text.empty() ? '\0' : text.back();
            if (scale != 'C' && scale != 'F')
                throw GeneralException("Invalid value for assignment");
            std::string digits = text.substr(0, text.size() - 1);
            char *end = nullptr;
            double t = std::strtod(digits.c_str(), &end);
            // An unreadable or non-finite number would store garbage or infinity.
            if (end == digits.c_str() || !std::isfinite(t))
                throw GeneralException("Invalid value for assignment");
            // The stored unit is kelvin: "100C" and "212F" both give 373.15.
            number = static_cast<float>(scale == 'C' ? t + 273.15 : (t - 32.0) * 5.0 / 9.0 + 273.15);
            integer = 0;
        }
        else
        {
            integer = sim.ElementIdByName(text);
            number = 0.0f;
            if (integer == -1)
            {
                std::string lower = text;
                for (char &c : lower)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                throw GeneralException(lower == "cake" ? "Cake is a lie, not an element" : "Invalid element");
            }
        }
        break;
    }
    default:
        throw GeneralException("Invalid value for assignment");
    }
    // The range tests come first because they guard the index into elements.
    if (kind == 4 && (integer < 0 || integer > 255 || !sim.elements[integer].Enabled))
        throw GeneralException("Invalid element");

    int count = 0;
    switch (selector.GetKind())
    {
    case TypeNumber:
    {
        int i = selector.GetNumber();
        if (i < 0 || i >= NPART || !sim.parts[i].type)
            throw GeneralException("Invalid particle");
        WriteField(sim, i, offset, kind, integer, number);
        count = 1;
        break;
    }
    case TypePoint:
    {
        auto [x, y] = selector.GetPoint();
        if (!ValidPosition(x, y))
            throw GeneralException("Invalid position");
        // The photon map is consulted only when pmap is empty at that pixel, so a position selects
        // a single particle.
        int entry = sim.pmap[y][x] ? sim.pmap[y][x] : sim.photons[y][x];
        if (!entry)
            throw GeneralException("Invalid particle");
        WriteField(sim, ID(entry), offset, kind, integer, number);
        count = 1;
        break;
    }
    case TypeString:
    {
        std::string name = selector.GetString();
        // -2 means every type; it has to differ from -1, the result for an unknown name, and from
        // 0, the empty slot.
        int type = -2;
        if (name != "all")
        {
            type = sim.ElementIdByName(name);
            if (type == -1)
                throw GeneralException("Invalid particle type");
            if (type == 0)
                throw GeneralException("Cannot set properties of particles that do not exist");
        }
        for (int i = 0; i < NPART; i++)
            if (sim.parts[i].type && (type == -2 || sim.parts[i].type == type))
            {
                WriteField(sim, i, offset, kind, integer, number);
                count++;
            }
        break;
    }
    default:
        throw GeneralException("Invalid selector");
    }
    // The number of particles written, which may be 0 when a named element has none.
    return ScriptValue(count);
}
