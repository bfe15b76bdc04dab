// The reply parser: received bytes, one at a time, into status, headers and body. Lines are
// lower-cased so that header names match in any case. What a server sends is bounded: a line
// longer than HttpMaxLineLength or an announced length above HttpMaxBodyLength gives 603, a
// body that grows past HttpMaxBodyLength (or memory that runs out) gives 600.
#include "HttpClient.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr std::size_t InitialBufferSize = 256;

void EndReply(HttpContext *context, int status)
{
    context->status = status;
    context->state = HttpStateDone;
}

const char *SkipBlanks(const char *text)
{
    while (*text == ' ' || *text == '\t')
        text++;
    return text;
}

bool StartsWith(const char *line, const char *prefix)
{
    return !std::strncmp(line, prefix, std::strlen(prefix));
}

// A decimal number with an optional sign, read up to the first other character (nothing
// readable gives 0). False when it does not fit between -limit and limit.
bool ReadDecimal(const char *text, long long limit, long long &value)
{
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    value = 0;
    for (; *text >= '0' && *text <= '9'; text++)
    {
        value = value * 10 + (*text - '0');
        if (value > limit)
            return false;
    }
    if (negative)
        value = -value;
    return true;
}

// A chunk size: hexadecimal digits up to the first other character; false when it would exceed
// the limit or is negative.
bool ReadChunkSize(const char *text, long long limit, long long &value)
{
    text = SkipBlanks(text);
    if (*text == '-')
        return false;
    value = 0;
    for (;; text++)
    {
        int digit;
        if (*text >= '0' && *text <= '9')
            digit = *text - '0';
        else if (*text >= 'a' && *text <= 'f')
            digit = *text - 'a' + 10;
        else
            break;
        value = value * 16 + digit;
        if (value > limit)
            return false;
    }
    return true;
}

// Grows a buffer that keeps one spare byte (for a zero terminator) so that it holds one more byte.
bool MakeRoomForOne(char *&buffer, std::size_t &capacity, std::size_t length, std::size_t limit)
{
    if (buffer && length + 1 < capacity)
        return true;
    std::size_t grown = buffer ? capacity * 2 : InitialBufferSize;
    if (grown > limit + 1)
        grown = limit + 1;
    if (grown <= length + 1)
        return false;
    char *moved = static_cast<char *>(std::realloc(buffer, grown));
    if (!moved)
        return false;
    buffer = moved;
    capacity = grown;
    return true;
}

void AppendBodyByte(HttpContext *context, char byte)
{
    if (context->replyLength >= HttpMaxBodyLength ||
        !MakeRoomForOne(context->replyBody, context->replyCapacity, context->replyLength, HttpMaxBodyLength))
    {
        EndReply(context, HttpStatusInternalError);
        return;
    }
    context->replyBody[context->replyLength++] = byte;
    context->remaining--;
    if (context->remaining == 0 && !context->chunked)
        context->state = HttpStateDone;
}

void ChunkSizeLine(HttpContext *context, char *line)
{
    if (char *extension = std::strchr(line, ';'))
        *extension = 0;
    long long size;
    if (!ReadChunkSize(line, HttpMaxBodyLength, size))
    {
        EndReply(context, HttpStatusMalformedResponse);
        return;
    }
    context->remaining = static_cast<int>(size);
    context->expectChunkSize = 0;
    if (context->remaining == 0)
        context->chunked = 0;
}

void EndOfHeaderBlock(HttpContext *context)
{
    context->remaining = context->contentLength;
    context->expectChunkSize = context->chunked;
    if (context->contentLength == 0 && !context->chunked && context->status != 100)
        context->state = HttpStateDone;
}

void HeaderLine(HttpContext *context, const char *line)
{
    if (StartsWith(line, "http/"))
    {
        const char *blank = std::strchr(line, ' ');
        long long status;
        if (!blank || !ReadDecimal(blank + 1, 0x7fffffff, status))
            EndReply(context, HttpStatusMalformedResponse);
        else
            context->status = static_cast<int>(status);
    }
    else if (StartsWith(line, "content-length: "))
    {
        long long length;
        if (!ReadDecimal(SkipBlanks(line + 16), HttpMaxBodyLength, length) || length < 0)
            EndReply(context, HttpStatusMalformedResponse);
        else
            context->contentLength = static_cast<int>(length);
    }
    else if (StartsWith(line, "transfer-encoding: "))
    {
        if (!std::strcmp(SkipBlanks(line + 19), "chunked"))
            context->chunked = 1;
    }
    else if (StartsWith(line, "connection: "))
    {
        if (!std::strcmp(SkipBlanks(line + 12), "close"))
            context->closeAfterReply = 1;
    }
}

void EndOfLine(HttpContext *context)
{
    char *line = context->lineBuffer;
    line[context->lineLength] = 0;
    if (context->expectChunkSize)
        ChunkSizeLine(context, line);
    else if (context->lineLength == 0)
        EndOfHeaderBlock(context);
    else
        HeaderLine(context, line);
    context->lineLength = 0;
}

void AppendLineByte(HttpContext *context, char byte)
{
    if (context->lineLength >= HttpMaxLineLength)
    {
        EndReply(context, HttpStatusMalformedResponse);
        return;
    }
    if (!MakeRoomForOne(context->lineBuffer, context->lineCapacity, context->lineLength, HttpMaxLineLength))
    {
        EndReply(context, HttpStatusInternalError);
        return;
    }
    context->lineBuffer[context->lineLength++] = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
}

void ParseByte(HttpContext *context, char byte)
{
    if (context->remaining != 0)
        AppendBodyByte(context, byte);
    else if (byte == '\n')
    {
        // The line buffer is there from the start; it can only be missing after its allocation failed.
        if (!context->lineBuffer && !MakeRoomForOne(context->lineBuffer, context->lineCapacity, 0, HttpMaxLineLength))
            EndReply(context, HttpStatusInternalError);
        else
            EndOfLine(context);
    }
    else if (byte != '\r')
        AppendLineByte(context, byte);
}
}

int HttpReceiveReplyBytes(HttpContext *context, const char *bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; i++)
    {
        ParseByte(context, bytes[i]);
        if (context->state == HttpStateDone)
            return 1;
    }
    return 0;
}
