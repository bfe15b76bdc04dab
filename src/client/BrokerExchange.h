// The HTTP exchange that the broker's API and web requests start on their first step: a GET,
// or a multipart form post of the fields in key order, with the authentication of the user
// logged in at that moment.
#pragma once

#include <map>
#include <string>

struct HttpContext;

// The started request's context; null when none could be started.
HttpContext *StartBrokerExchange(const std::string &url, bool post, const std::map<std::string, std::string> &postData);
