// Text cleaning, date and time formatting and percent-encoding.
#include "common/TextFormat.h"

#include "common/TextEscapes.h"

namespace
{
// Bytes of an escape that are kept or removed together: the escape byte and its arguments.
int EscapeLength(char c)
{
    if (c == TEXT_COLOUR)
        return 2;
    if (c == TEXT_RGB)
        return 4;
    return 0;
}

// The byte is taken as signed so that the ascii test c < 32 also catches everything from 128 up:
// 0xC3 arrives as -61 and is dropped.
bool KeepPlainByte(signed char c, bool ascii, bool numericOnly)
{
    if (numericOnly && (c < '0' || c > '9'))
        return false;
    if (ascii && (c < 32 || c == 127))
        return false;
    return true;
}

std::string FormatLocalTime(std::time_t when, const char *format)
{
    std::tm local{};
    if (!localtime_r(&when, &local))
        return std::string();
    char buffer[128];
    // A result of 0 means the text did not fit or was empty; the buffer's contents cannot be
    // relied on then, so an empty string is returned instead.
    if (std::strftime(buffer, sizeof(buffer), format, &local) == 0)
        return std::string();
    return buffer;
}
} // namespace

std::string CleanText(std::string &text, bool ascii, bool removeColour, bool newlinesToSpace,
                      bool numericOnly)
{
    std::string cleaned;
    cleaned.reserve(text.size());
    // Each pass consumes either a whole escape or one byte, so the step is made in the body. Line
    // breaks are tested before KeepPlainByte and therefore do not go through its ascii and
    // numericOnly filters.
    for (size_t i = 0; i < text.size();)
    {
        const char c = text[i];
        if (const int length = EscapeLength(c))
        {
            // Kept escapes are copied unexamined: their arguments may be any byte.
            if (!removeColour)
                cleaned.append(text, i, length);
            // An escape cut off at the end of the text can carry i past the size. The loop
            // condition then ends the scan, and append above copies only the bytes that exist.
            i += length;
            continue;
        }
        // Has no argument bytes, so EscapeLength does not cover it. It must be caught before
        // KeepPlainByte, which would drop it under ascii even when colours are kept.
        if (c == TEXT_RESTORE)
        {
            if (!removeColour)
                cleaned += c;
        }
        else if (c == '\n' || c == '\r')
            cleaned += newlinesToSpace ? ' ' : c;
        else if (KeepPlainByte(static_cast<signed char>(c), ascii, numericOnly))
            cleaned += c;
        i++;
    }
    text = cleaned;
    return cleaned;
}

std::string FormatShortDate(std::time_t when)
{
    const std::time_t now = std::time(nullptr);
    std::tm then{}, today{};
    if (!localtime_r(&when, &then) || !localtime_r(&now, &today))
        return std::string();
    const char *format = "%b %Y";
    // Month and day are compared only within the same year, so the same calendar day of another
    // year still gets the month and year form.
    if (then.tm_year == today.tm_year)
        format = then.tm_mon == today.tm_mon && then.tm_mday == today.tm_mday ? "%H:%M:%S" : "%d %B";
    return FormatLocalTime(when, format);
}

std::string FormatUnixTime(std::time_t when, const std::string &format)
{
    return FormatLocalTime(when, format.c_str());
}

std::string UrlEncode(const std::string &text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text)
    {
        // A std::string can hold zero bytes, so the end has to be tested explicitly.
        if (c == '\0')
            break;
        // Shifting a negative char would give a negative index into hex; as unsigned, 0xE9 splits
        // into 14 and 9 and becomes "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'))
            encoded += c;
        else
        {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 15];
        }
    }
    return encoded;
}

std::string EscapeUnprintable(const std::string &bytes)
{
    static const char hex[] = "0123456789abcdef";
    std::string escaped;
    for (const char c : bytes)
    {
        // Unsigned for the same reason, and so that bytes from 128 up fail the range test: 0x1B is
        // written as "\x1b".
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f)
            escaped += c;
        else
        {
            escaped += "\\x";
            escaped += hex[byte >> 4];
            escaped += hex[byte & 15];
        }
    }
    return escaped;
}
