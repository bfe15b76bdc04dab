/*
 * Runs one HTTP request across repeated calls without waiting for it. The caller's context pointer
 * is the only state between steps: null means the next step starts a request, anything else is
 * polled until it ends.
 */
#include "client/BrokerExchange.h"

#include <vector>

#include "client/Client.h"
#include "client/http/HttpAuthentication.h"
#include "client/http/HttpClient.h"
#include "client/http/HttpMultipart.h"

HttpContext *StartBrokerExchange(const std::string &url, bool post, const std::map<std::string, std::string> &postData)
{
    const User user = Client::Instance().GetAuthUser();
    const std::string userID = std::to_string(user.UserID);
    if (!post)
    {
        HttpContext *context = HttpRequestStart(nullptr, url.c_str(), nullptr, 0, 0);
        // A UserID of 0 means nobody is logged in, and the request goes out without credentials.
        if (context && user.UserID)
            HttpAddAuthHeaders(context, userID.c_str(), nullptr, user.SessionID.c_str());
        return context;
    }
    std::vector<const char *> names, values;
    std::vector<int> lengths;
    for (const auto &[name, value] : postData)
    {
        names.push_back(name.c_str());
        values.push_back(value.c_str());
        lengths.push_back(int(value.size()));
    }
    // The null name marks the end of the fields; values and lengths get no such entry. One field
    // "a" with "xy" gives names {"a", null}, values {"xy"} and lengths {2}.
    names.push_back(nullptr);
    if (user.UserID)
        return HttpMultipartPostAsync(url.c_str(), names.data(), values.data(), lengths.data(), userID.c_str(), nullptr,
                                      user.SessionID.c_str());
    return HttpMultipartPostAsync(url.c_str(), names.data(), values.data(), lengths.data(), nullptr, nullptr, nullptr);
}

RequestBroker::ProcessResponse StepBrokerExchange(HttpContext *&context, const std::string &url, bool post,
                                                  const std::map<std::string, std::string> &postData,
                                                  BrokerReply &reply)
{
    if (!context)
    {
        context = StartBrokerExchange(url, post, postData);
        return context ? RequestBroker::Processing : RequestBroker::Failed;
    }
    if (!HttpRequestPoll(context))
        return RequestBroker::Processing;
    // Finished says nothing about success, so callers must check the reply's status.
    reply.body = HttpRequestFinish(context, &reply.status, &reply.length);
    // A further step after this would start the whole exchange again, so callers stop at Finished.
    context = nullptr;
    return RequestBroker::Finished;
}
