// The HTTP exchange that the broker's API and web requests start on their first step: a GET,
// or a multipart form post of the fields in key order, with the authentication of the user
// logged in at that moment.
#pragma once

#include <map>
#include <string>

#include "client/RequestBroker.h"

struct HttpContext;

// The started request's context; null when none could be started.
HttpContext *StartBrokerExchange(const std::string &url, bool post, const std::map<std::string, std::string> &postData);

// What a finished exchange answered; the caller frees the body.
struct BrokerReply
{
    char *body = nullptr;
    int status = 0;
    int length = 0;
};

// One broker step of an exchange: starts it on the first call (Failed when it cannot start)
// and polls it after (Processing while it runs). Finished means the exchange has ended, with
// its reply in `reply` and the context gone.
RequestBroker::ProcessResponse StepBrokerExchange(HttpContext *&context, const std::string &url, bool post,
                                                  const std::map<std::string, std::string> &postData,
                                                  BrokerReply &reply);
