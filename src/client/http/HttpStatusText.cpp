// The texts of the HTTP status codes and of the client's own codes 600 to 605.
#include "HttpClient.h"

namespace
{
// Maps a numeric status to a fixed English text by searching a constant table, which covers the
// server's codes and the client's own in one lookup because they share a number space.
struct StatusText
{
    int status;
    const char *text;
};

// The search doesn't depend on the order of the entries, but a number must appear only once, since
// a second entry for it would never be reached. The client's own codes are written with their
// constants from HttpClient.h, so they follow a change there.
constexpr StatusText StatusTexts[] = {
    {0, "Status code 0 (bug?)"},
    {100, "Continue"},
    {101, "Switching Protocols"},
    {102, "Processing"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {207, "Multi-Status"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {306, "Switch Proxy"},
    {307, "Temporary Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Request Entity Too Large"},
    {414, "Request URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Requested Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {418, "I'm a teapot"},
    {422, "Unprocessable Entity"},
    {423, "Locked"},
    {424, "Failed Dependency"},
    {425, "Unordered Collection"},
    {426, "Upgrade Required"},
    {444, "No Response"},
    {450, "Blocked by Windows Parental Controls"},
    {499, "Client Closed Request"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {506, "Variant Also Negotiates"},
    {507, "Insufficient Storage"},
    {509, "Bandwidth Limit Exceeded"},
    {510, "Not Extended"},
    {HttpStatusInternalError, "Internal Client Error"},
    {HttpStatusUnsupportedProtocol, "Unsupported Protocol"},
    {HttpStatusServerNotFound, "Server Not Found"},
    {HttpStatusMalformedResponse, "Malformed Response"},
    {HttpStatusNetworkNotAvailable, "Network Not Available"},
    {HttpStatusTimedOut, "Request Timed Out"},
};
}

// Returns a string literal, which lives as long as the program and must not be freed, unlike the
// buffers the client hands out.
const char *HttpStatusText(int status)
{
    for (const StatusText &entry : StatusTexts)
        if (entry.status == status)
            return entry.text;
    // A server can send a number that isn't in the table, such as 308 or 429; the fallback means
    // the result is never null and can be printed directly.
    return "Unknown Status Code";
}
