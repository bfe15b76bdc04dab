// A save-server request prepared by a Client factory: the exchange runs on the broker's worker,
// the reply check leaves its text in the Client, and the parser makes the result object.
#pragma once

#include <map>
#include <string>

#include "client/RequestBroker.h"

class APIResultParser;
struct HttpContext;

class APIRequest : public RequestBroker::Request
{
public:
    bool Post;
    APIResultParser *Parser; // owned
    std::string URL;
    std::map<std::string, std::string> PostData;
    HttpContext *RequestContext = nullptr; // null until started

    // A GET.
    APIRequest(std::string url, APIResultParser *parser, int listenerID, RequestListener *listener, int identifier);
    // A multipart form post of the fields.
    APIRequest(std::string url, std::map<std::string, std::string> postData, APIResultParser *parser, int listenerID,
               RequestListener *listener, int identifier);
    ~APIRequest() override;
    RequestBroker::ProcessResponse Process(RequestBroker *broker) override;
    // Hands a result no listener took to the parser to free.
    void Cleanup() override;
};
