// The save server's authentication headers, and a blocking GET that carries them.
#pragma once

struct HttpContext;

// Adds nothing for a null or empty user id. A password (even an empty one) adds "X-Auth-Hash",
// the MD5 of user id, "-" and password; a non-empty session key adds "X-Auth-User-Id" and
// "X-Auth-Session-Key", otherwise "X-Auth-User" carries the user id. Call after the start.
void HttpAddAuthHeaders(HttpContext *context, const char *userId, const char *password, const char *sessionKey);

// One blocking authenticated GET; status 600, length 0 and no body when no context can be made.
char *HttpAuthGet(const char *url, const char *userId, const char *password, const char *sessionKey, int *status,
                  int *length);
