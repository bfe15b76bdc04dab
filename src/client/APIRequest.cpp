/*
 * Carries a save-server request from its URL and form fields to a parsed result object. Process
 * advances the exchange and hands back any step but Finished unchanged; after that it parses the
 * reply and queues the request as completed. The destructor deletes the parser but not the result,
 * so Cleanup must run first for a result no listener took.
 */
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
    BrokerReply reply;
    const RequestBroker::ProcessResponse step = StepBrokerExchange(RequestContext, URL, Post, PostData, reply);
    if (step != RequestBroker::Finished)
        return step;
    char *body = reply.body;
    const int status = reply.status, length = reply.length;
    // Only for its text: a status-200 reply goes to the parser whatever the check found.
    Client::Instance().ParseServerReturn(body, status, true);
    void *result = nullptr;
    if (body && status == 200 && Parser)
        result = Parser->ProcessResponse(reinterpret_cast<unsigned char *>(body), length);
    // The body is freed on success and failure alike, so a parser's result must not point into it.
    std::free(body);
    if (!result)
        return RequestBroker::Failed;
    // Stored before PushCompleted, because the queued request must already carry its result.
    ResultObject = result;
    broker->PushCompleted(this);
    return RequestBroker::Finished;
}
