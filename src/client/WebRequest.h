// A plain HTTP request run on the broker's worker, delivering the reply body's bytes (a save's
// data file, for one).
#pragma once

#include <map>
#include <string>

#include "client/RequestBroker.h"

struct HttpContext;

class WebRequest : public RequestBroker::Request
{
public:
    bool Post;
    std::string URL;
    std::map<std::string, std::string> PostData;
    HttpContext *RequestContext = nullptr; // null until started

    WebRequest(std::string url, int listenerID, RequestListener *listener, int identifier);
    WebRequest(std::string url, std::map<std::string, std::string> postData, int listenerID,
               RequestListener *listener, int identifier);
    ~WebRequest() override;
    // The result is a new std::vector<unsigned char> of the body, whatever its bytes.
    RequestBroker::ProcessResponse Process(RequestBroker *broker) override;
    void Cleanup() override;
};
