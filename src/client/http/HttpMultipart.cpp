// Form posts: the boundary choice, the body format and the header order of a post.
#include "HttpMultipart.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "HttpClient.h"
#include "Md5.h"

namespace
{
// Turns a list of named parts into one multipart body and posts it with authentication headers.
// Both public forms, the pointer lists and the map, are first converted to FormPart views, so they
// share one boundary search and one body writer. The search must run before the body is written,
// because the boundary stands between all parts, and the same boundary goes into the Content-type
// header afterwards. The blocking post is the polled post followed by a finish, with a substitute
// result when no request could be started.
constexpr char BoundaryAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int AlphabetSize = 62;

// Both members are views that own nothing, so the caller's names and bytes must stay alive and
// unchanged while the parts are in use.
struct FormPart
{
    std::string_view name; // "field" or "field:file"
    std::string_view bytes;
};

// Gives the position of a byte in BoundaryAlphabet: '0' gives 0, 'A' gives 10, 'a' gives 36, 'z'
// gives 61. The two must keep the same order, since counts are indexed here and read back through
// the alphabet. Bytes outside it give -1 and need no count.
int AlphabetIndex(unsigned char byte)
{
    if (byte >= '0' && byte <= '9')
        return byte - '0';
    if (byte >= 'A' && byte <= 'Z')
        return byte - 'A' + 10;
    if (byte >= 'a' && byte <= 'z')
        return byte - 'a' + 36;
    return -1;
}

// Grows the prefix one character a pass, each time by the alphabet character that follows it
// least often in the parts, until the prefix occurs in none. False when maxLength is reached first.
bool ChooseBoundary(const std::vector<FormPart> &parts, std::string &prefix, std::size_t maxLength)
{
    // A pass goes on only if all 62 characters follow the prefix somewhere, so the number of
    // matches falls to at most 1/62 each time. Parts totalling fewer than 62^4 = 14,776,336 bytes
    // therefore need at most four characters, starting from an empty prefix.
    for (;;)
    {
        std::size_t counts[AlphabetSize] = {};
        for (const FormPart &part : parts)
        {
            const std::string_view bytes = part.bytes;
            // An empty prefix matches at each position, so the first pass counts single bytes. A
            // match that ends a part has no following byte, and no later match can have one
            // either. Searching on from at + 1 also finds overlapping matches.
            for (std::size_t at = bytes.find(prefix); at != std::string_view::npos && at + prefix.size() < bytes.size();
                 at = bytes.find(prefix, at + 1))
            {
                const int index = AlphabetIndex(static_cast<unsigned char>(bytes[at + prefix.size()]));
                if (index >= 0)
                    counts[index]++;
            }
        }
        int least = 0;
        // The strict comparison lets the earliest character win a tie: a single part "01" gives
        // counts of 1 for '0' and '1', so '2' is chosen.
        for (int i = 1; i < AlphabetSize; i++)
            if (counts[i] < counts[least])
                least = i;
        prefix += BoundaryAlphabet[least];
        // Tested before the length limit, so a boundary of exactly maxLength characters is still
        // accepted.
        if (counts[least] == 0)
            return true;
        if (prefix.size() >= maxLength)
            return false;
    }
}

std::string_view FieldName(std::string_view name)
{
    return name.substr(0, name.find(':'));
}

std::string Body(const std::vector<FormPart> &parts, const std::string &boundary)
{
    static const char Encoding[] = "Content-transfer-encoding: binary\r\n";
    static const char Disposition[] = "content-disposition: form-data; name=\"";
    // This sum only sizes the reserve; the appends grow the string by themselves if they need
    // more.
    std::size_t size = boundary.size() + 6;
    for (const FormPart &part : parts)
        size += boundary.size() + 4 + (sizeof(Encoding) - 1) + (sizeof(Disposition) - 1) + part.name.size() + 16 +
                part.bytes.size() + 2;

    std::string body;
    body.reserve(size);
    for (const FormPart &part : parts)
    {
        body.append("--").append(boundary).append("\r\n");
        body.append(Encoding);
        body.append(Disposition);
        // Only the first colon splits the name: "a:b:c" becomes field "a" with filename "b:c".
        const std::size_t colon = part.name.find(':');
        if (colon == std::string_view::npos)
            body.append(part.name).append("\"\r\n\r\n");
        else
            body.append(part.name.substr(0, colon))
                .append("\"; filename=\"")
                .append(part.name.substr(colon + 1))
                .append("\"\r\n\r\n");
        body.append(part.bytes);
        body.append("\r\n");
    }
    // The closing delimiter carries two more dashes. With no parts at all the boundary is "0" and
    // the body is just "--0--\r\n".
    body.append("--").append(boundary).append("--\r\n");
    return body;
}

bool ListParts(const char *const *names, const char *const *parts, const int *lengths, std::vector<FormPart> &out)
{
    for (std::size_t i = 0; names[i]; i++)
    {
        // A negative length would turn into a huge size_t in the cast below, so the whole list is
        // refused.
        if (lengths && lengths[i] < 0)
            return false;
        const std::size_t length = lengths ? static_cast<std::size_t>(lengths[i]) : std::strlen(parts[i]);
        out.push_back({names[i], std::string_view(parts[i], length)});
    }
    return true;
}

void AddFormAuthHeaders(HttpContext *context, const char *const *names, const char *userId, const char *password,
                        const char *sessionKey)
{
    // Without a user id no authentication header is sent, even if a password or session key was
    // given.
    if (!userId)
        return;
    if (password)
    {
        // The digest runs over user id, "-" and password as one text: "u" and "p" give the MD5 of
        // "u-p". The object list goes into its own header and is not part of the digest.
        Md5Context md5;
        Md5Init(&md5);
        Md5Update(&md5, reinterpret_cast<const unsigned char *>(userId), static_cast<unsigned>(std::strlen(userId)));
        Md5Update(&md5, reinterpret_cast<const unsigned char *>("-"), 1);
        if (names)
        {
            std::string objects;
            for (std::size_t i = 0; names[i]; i++)
            {
                if (!objects.empty())
                    objects += ' ';
                objects += FieldName(names[i]);
            }
            HttpAddHeader(context, "X-Auth-Objects", objects.c_str());
        }
        Md5Update(&md5, reinterpret_cast<const unsigned char *>(password), static_cast<unsigned>(std::strlen(password)));
        unsigned char digest[16];
        Md5Final(digest, &md5);
        char hash[33];
        Md5DigestToHex(hash, digest);
        HttpAddHeader(context, "X-Auth-Hash", hash);
    }
    // Independent of the password: a hash and a session key can go out together. The key only
    // decides which header carries the user id.
    if (sessionKey)
    {
        HttpAddHeader(context, "X-Auth-User-Id", userId);
        HttpAddHeader(context, "X-Auth-Session-Key", sessionKey);
    }
    else
        HttpAddHeader(context, "X-Auth-User", userId);
}
}

HttpContext *HttpMultipartPostAsync(const char *url, const char *const *names, const char *const *parts,
                                    const int *lengths, const char *userId, const char *password,
                                    const char *sessionKey)
{
    HttpContext *context;
    std::string boundary;
    if (!names)
        context = HttpRequestStart(nullptr, url, nullptr, 0, 0);
    else
    {
        std::vector<FormPart> formParts;
        // Both checks come before a context exists, so a failure here leaves nothing to close.
        if (!ListParts(names, parts, lengths, formParts) ||
            !ChooseBoundary(formParts, boundary, MultipartMaxBoundaryLength))
            return nullptr;
        const std::string body = Body(formParts, boundary);
        // HttpRequestStart takes the length as an int. It is passed explicitly because parts may
        // hold zero bytes.
        if (body.size() > INT_MAX)
            return nullptr;
        context = HttpRequestStart(nullptr, url, body.data(), static_cast<int>(body.size()), 0);
    }
    if (!context)
        return nullptr;
    // Headers can only be added after the start and before the first poll, so the caller gets the
    // context back unpolled.
    AddFormAuthHeaders(context, names, userId, password, sessionKey);
    if (names)
        HttpAddMultipartHeader(context, boundary);
    return context;
}

char *HttpMultipartPost(const char *url, const char *const *names, const char *const *parts, const int *lengths,
                        const char *userId, const char *password, const char *sessionKey, int *status, int *length)
{
    HttpContext *context = HttpMultipartPostAsync(url, names, parts, lengths, userId, password, sessionKey);
    if (context)
        return HttpRequestFinish(context, status, length);
    if (status)
        *status = HttpStatusInternalError;
    if (length)
        *length = 0;
    return nullptr;
}

void HttpAddMultipartHeader(HttpContext *context, const std::string &boundary)
{
    HttpAddHeader(context, "Content-type", ("multipart/form-data; boundary=" + boundary).c_str());
}

namespace
{
std::vector<FormPart> MapParts(const std::map<std::string, std::string> &parts)
{
    std::vector<FormPart> out;
    // The binding is a reference into the map, which keeps the views valid after the loop; a copy
    // of each pair would leave them dangling.
    for (const auto &[name, value] : parts)
        out.push_back({name, value});
    return out;
}
}

std::string MultipartBoundary(const std::map<std::string, std::string> &parts, std::string prefix)
{
    // With npos as the limit the search ends only on success, so its result needs no check. At
    // least one character is added even if the prefix occurs nowhere: "ab" then becomes "ab0".
    ChooseBoundary(MapParts(parts), prefix, std::string::npos);
    return prefix;
}

std::string MultipartBody(const std::map<std::string, std::string> &parts, const std::string &boundary)
{
    return Body(MapParts(parts), boundary);
}
