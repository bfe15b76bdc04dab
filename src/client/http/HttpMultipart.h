// multipart/form-data posts to the save server, with its authentication headers. The boundary
// is not random: it is chosen from the parts' bytes so that it occurs in none of them.
//
// List form: names ended by a null entry, the parts' bytes in the same order, and their lengths
// (or null: every part is a zero-terminated text). A name "field:file" sends file as the part's
// filename; the field alone is its name everywhere else.
#pragma once

#include <map>
#include <string>

struct HttpContext;

// The longest boundary the list form looks for; a form that needs a longer one is not sent.
constexpr std::size_t MultipartMaxBoundaryLength = 31;

// One blocking form post; without names a GET. Status 600, length 0 and no body when no request
// can be made (no context, or no boundary within 31 characters).
char *HttpMultipartPost(const char *url, const char *const *names, const char *const *parts, const int *lengths,
                        const char *userId, const char *password, const char *sessionKey, int *status, int *length);
// The same request, started and handed to the caller to poll and finish; null when none is made.
HttpContext *HttpMultipartPostAsync(const char *url, const char *const *names, const char *const *parts,
                                    const int *lengths, const char *userId, const char *password,
                                    const char *sessionKey);

// Adds "Content-type: multipart/form-data; boundary=" and the boundary.
void HttpAddMultipartHeader(HttpContext *context, const std::string &boundary);

// Map form, the parts in ascending byte order of their names: the boundary over the values
// (from the given prefix, no length limit), and the body.
std::string MultipartBoundary(const std::map<std::string, std::string> &parts, std::string prefix);
std::string MultipartBody(const std::map<std::string, std::string> &parts, const std::string &boundary);
