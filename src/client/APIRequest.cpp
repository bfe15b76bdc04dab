#include "client/APIRequest.h"

#include <cstdlib>

#include "client/APIResultParser.h"
#include "client/BrokerExchange.h"
#include "client/Client.h"
#include "client/http/HttpClient.h"

APIRequest::APIRequest(std::string url, APIResultParser *parser, int listenerID, RequestListener *listener,
                       int identifier)
    : Request(API, listenerID, listener, identifier), Post(false), Parser(parser), URL(std::move(url))
{
}

APIRequest::APIRequest(std::string url, std::map<std::string, std::string> postData, APIResultParser *parser,
                       int listenerID, RequestListener *listener, int identifier)
    : Request(API, listenerID, listener, identifier), Post(true), Parser(parser), URL(std::move(url)),
      PostData(std::move(postData))
{
}

APIRequest::~APIRequest()
{
    if (RequestContext)
        HttpRequestClose(RequestContext);
    delete Parser;
}

void APIRequest::Cleanup()
{
    Request::Cleanup();
    if (ResultObject && Parser)
        Parser->FreeResult(ResultObject);
    ResultObject = nullptr;
}

RequestBroker::ProcessResponse APIRequest::Process(RequestBroker *broker)
{
    if (!RequestContext)
    {
        RequestContext = StartBrokerExchange(URL, Post, PostData);
        return RequestContext ? RequestBroker::Processing : RequestBroker::Failed;
    }
    if (!HttpRequestPoll(RequestContext))
        return RequestBroker::Processing;
    int status = 0, length = 0;
    char *body = HttpRequestFinish(RequestContext, &status, &length);
    RequestContext = nullptr;
    // Only for its text: a status-200 reply goes to the parser whatever the check found.
    Client::Instance().ParseServerReturn(body, status, true);
    void *result = nullptr;
    if (body && status == 200 && Parser)
        result = Parser->ProcessResponse(reinterpret_cast<unsigned char *>(body), length);
    std::free(body);
    if (!result)
        return RequestBroker::Failed;
    ResultObject = result;
    broker->PushCompleted(this);
    return RequestBroker::Finished;
}
