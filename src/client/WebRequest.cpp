/*
 * Runs an HTTP GET or POST through StepBrokerExchange and delivers the body as a byte vector.
 * Process passes on the exchange's answer until that is Finished, then either stores the bytes and
 * queues the request as completed or reports failure. Cleanup deletes the stored vector, and the
 * destructor closes a context still held.
 */
#include "client/WebRequest.h"

#include <cstdlib>
#include <vector>

#include "client/BrokerExchange.h"
#include "client/Client.h"
#include "client/http/HttpClient.h"

WebRequest::WebRequest(std::string url, int listenerID, RequestListener *listener, int identifier)
    : Request(API, listenerID, listener, identifier), Post(false), URL(std::move(url))
{
}

WebRequest::WebRequest(std::string url, std::map<std::string, std::string> postData, int listenerID,
                       RequestListener *listener, int identifier)
    : Request(API, listenerID, listener, identifier), Post(true), URL(std::move(url)), PostData(std::move(postData))
{
}

WebRequest::~WebRequest()
{
    if (RequestContext)
        HttpRequestClose(RequestContext);
}

void WebRequest::Cleanup()
{
    Request::Cleanup();
    // The cast must match the type that Process stores.
    delete static_cast<std::vector<unsigned char> *>(ResultObject);
    ResultObject = nullptr;
}

RequestBroker::ProcessResponse WebRequest::Process(RequestBroker *broker)
{
    BrokerReply reply;
    const RequestBroker::ProcessResponse step = StepBrokerExchange(RequestContext, URL, Post, PostData, reply);
    if (step != RequestBroker::Finished)
        return step;
    char *body = reply.body;
    const int status = reply.status, length = reply.length;
    // A missing body fails even with status 200.
    if (!body || status != 200)
    {
        // The body is no reply document: only the status's text is kept as the reason.
        Client::Instance().ParseServerReturn(nullptr, status, true);
        std::free(body);
        return RequestBroker::Failed;
    }
    // Built from the length, since the bytes may contain zeros.
    ResultObject = new std::vector<unsigned char>(body, body + length);
    std::free(body);
    broker->PushCompleted(this);
    return RequestBroker::Finished;
}
