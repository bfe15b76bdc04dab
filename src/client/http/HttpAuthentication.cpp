// Authentication headers: the user id with a session key or alone, and a hash of a password.
#include "HttpAuthentication.h"

#include <cstring>

#include "HttpClient.h"
#include "Md5.h"

// For user 42 and password pw the hashed text is 42-pw. HttpAddHeader copies each value into the
// context, so the local hash need not outlive this call.
void HttpAddAuthHeaders(HttpContext *context, const char *userId, const char *password, const char *sessionKey)
{
    if (!userId || !*userId)
        return;
    if (password)
    {
        Md5Context md5;
        Md5Init(&md5);
        Md5Update(&md5, reinterpret_cast<const unsigned char *>(userId), static_cast<unsigned>(std::strlen(userId)));
        Md5Update(&md5, reinterpret_cast<const unsigned char *>("-"), 1);
        Md5Update(&md5, reinterpret_cast<const unsigned char *>(password), static_cast<unsigned>(std::strlen(password)));
        unsigned char digest[16];
        Md5Final(digest, &md5);
        // Sixteen bytes make 32 hexadecimal digits, plus the terminating zero.
        char hash[33];
        Md5DigestToHex(hash, digest);
        HttpAddHeader(context, "X-Auth-Hash", hash);
    }
    if (sessionKey && *sessionKey)
    {
        HttpAddHeader(context, "X-Auth-User-Id", userId);
        HttpAddHeader(context, "X-Auth-Session-Key", sessionKey);
    }
    else
        HttpAddHeader(context, "X-Auth-User", userId);
}

char *HttpAuthGet(const char *url, const char *userId, const char *password, const char *sessionKey, int *status,
                  int *length)
{
    // With keep-alive 0, HttpRequestFinish frees the context, so nothing is closed here.
    HttpContext *context = HttpRequestStart(nullptr, url, nullptr, 0, 0);
    if (!context)
    {
        if (status)
            *status = HttpStatusInternalError;
        if (length)
            *length = 0;
        return nullptr;
    }
    // The headers go in before the finish, which polls and so composes the request. A context that
    // has already failed ignores them and keeps its status.
    HttpAddAuthHeaders(context, userId, password, sessionKey);
    return HttpRequestFinish(context, status, length);
}
