// Authentication headers, the boundary choice, the form body format and the requests of form posts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>

#include "FakeHttpServer.h"
#include "HttpTestSupport.h"
#include "client/http/HttpAuthentication.h"
#include "client/http/HttpClient.h"
#include "client/http/HttpMultipart.h"

using namespace httptest;
using namespace std::string_literals;

namespace
{
// The order matters: digits, capitals, then small letters is the order in which boundary
// characters are tried. As a part's value it contains all 62 of them, which rules out every
// boundary of one character.
const std::string Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The extra header lines a call adds to a fresh request, read before anything is sent.
template <typename Add> std::string HeadersAddedBy(Add add)
{
    // The request is never polled, so the host is not contacted and its name need not resolve.
    HttpContext *context = HttpRequestStart(nullptr, "http://savehost/", nullptr, 0, 0);
    add(context);
    // The pointer stays null until a header is added, and the text is taken by its stored length.
    // Aborting before closing then discards the unsent request.
    std::string headers = context->extraHeaders ? std::string(context->extraHeaders, context->extraHeadersLength) : "";
    HttpRequestAbort(context);
    HttpRequestClose(context);
    return headers;
}

struct AuthCase
{
    const char *userId;
    const char *password;
    const char *sessionKey;
    const char *headers;
};

TEST_F(HttpLayerTest, AuthHeadersFollowTheirThreeRules)
{
    // Without a user id nothing is added, even when a password and key are given. A user id alone
    // gives X-Auth-User, and an empty key counts as no key. A key switches to the user id and key
    // pair, and a password puts a hash in front of it.
    const AuthCase cases[] = {
        {nullptr, "pw", "sid", ""},
        {"", "pw", "sid", ""},
        {"5", nullptr, nullptr, "X-Auth-User: 5\r\n"},
        {"5", nullptr, "", "X-Auth-User: 5\r\n"},
        {"5", nullptr, "sid", "X-Auth-User-Id: 5\r\nX-Auth-Session-Key: sid\r\n"},
        {"5", "pw", "sid", "X-Auth-Hash: c1b7a703bb7c1e0c2b51b470ba9627bc\r\nX-Auth-User-Id: 5\r\nX-Auth-Session-Key: sid\r\n"},
    };
    for (const AuthCase &c : cases)
        EXPECT_EQ(HeadersAddedBy([&](HttpContext *context) { HttpAddAuthHeaders(context, c.userId, c.password, c.sessionKey); }),
                  c.headers)
            << (c.userId ? c.userId : "null") << " " << (c.password ? c.password : "null") << " "
            << (c.sessionKey ? c.sessionKey : "null");
}

struct BoundaryCase
{
    std::map<std::string, std::string> parts;
    const char *boundary;
};

TEST(MultipartBoundaryTest, ChosenFromThePartsBytes)
{
    // The first candidate found in no value wins. "alice" has no 0, so "0" is taken; the value "0"
    // pushes the choice to "1". The long hash contains all the digits from 0 to 7, so "8" is the
    // first one free. The full alphabet has no "00" in it, which gives the first boundary of two
    // characters.
    const BoundaryCase cases[] = {
        {{{"Name", "alice"}}, "0"},
        {{{"Name", "0"}}, "1"},
        {{{"Name", Alphabet}}, "00"},
        {{{"Name", "alice"}, {"Hash", "51305eec2c5e51752c5e4f0ca6751756"}}, "8"},
        {{{"0123456789", "abc"}}, "0"}, // names are never looked at
        {{}, "0"},
    };
    for (const BoundaryCase &c : cases)
        EXPECT_EQ(MultipartBoundary(c.parts, ""), c.boundary);
    EXPECT_EQ(MultipartBoundary({{"Name", "x"}}, "ab"), "ab0") << "the map form starts from its prefix";
}

TEST(MultipartBoundaryTest, NeverOccursInsideAPart)
{
    // The fixed seed gives the same 200 rounds on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; round++)
    {
        std::map<std::string, std::string> parts;
        for (int p = 0; p < 3; p++)
        {
            std::string value;
            const int length = static_cast<int>(random() % 2000);
            // The spread sets how many letters of the alphabet a value may use. At 1 it is all
            // zeros and "1" is free at once; near 62 a long value tends to hold every single
            // character and forces a longer boundary. A length of 0 gives an empty part.
            const int spread = 1 + static_cast<int>(random() % 62);
            for (int i = 0; i < length; i++)
                value += Alphabet[random() % spread];
            parts["part" + std::to_string(p)] = value;
        }
        const std::string boundary = MultipartBoundary(parts, "");
        for (const auto &[name, value] : parts)
            EXPECT_EQ(value.find(boundary), std::string::npos) << boundary;
    }
}

TEST(MultipartBodyTest, MapFormInNameOrderWithFilenames)
{
    // The map sorts "Data:save.bin" before "Name", so the file comes first in the body. The colon
    // splits a key into field name and file name. The count of 3 keeps the zero byte, as the s
    // suffix does in the expected text.
    const std::map<std::string, std::string> parts = {{"Name", "alice"}, {"Data:save.bin", std::string("K\0S", 3)}};
    EXPECT_EQ(MultipartBody(parts, "0"),
              ("--0\r\nContent-transfer-encoding: binary\r\n"
                          "content-disposition: form-data; name=\"Data\"; filename=\"save.bin\"\r\n\r\nK\0S\r\n"
                          "--0\r\nContent-transfer-encoding: binary\r\n"
                          "content-disposition: form-data; name=\"Name\"\r\n\r\nalice\r\n--0--\r\n"s));
    EXPECT_EQ(MultipartBody({}, "0"), "--0--\r\n");
}

// Runs a form post against a server of its own. Post scripts the reply, sends the form, checks
// that the reply came back and returns the last request the server saw, so that each test only has
// to compare text.
class FormPostTest : public HttpLayerTest
{
protected:
    FakeHttpServer server;

    std::string Post(const char *const *names, const char *const *parts, const int *lengths, const char *userId,
                     const char *password, const char *sessionKey)
    {
        server.Script(FakeHttpServer::Ok("done"));
        int status = 0, length = 0;
        char *body = HttpMultipartPost(server.Url("/Save.api").c_str(), names, parts, lengths, userId, password,
                                       sessionKey, &status, &length);
        EXPECT_EQ(Take(body, status, length).body, "done");
        const std::vector<std::string> requests = server.Requests();
        return requests.empty() ? std::string() : requests.back();
    }
    std::string Head(const std::string &method) const
    {
        return method + " /Save.api HTTP/1.1\r\nHost: " + server.Address() + "\r\n";
    }
};

TEST_F(FormPostTest, TwoPartPostWithSessionKey)
{
    // The list of names ends at its null entry. With no lengths given, the parts are measured as
    // strings.
    const char *names[] = {"Name", "Description", nullptr};
    const char *parts[] = {"alice", "hi", nullptr};
    const std::string body = "--0\r\nContent-transfer-encoding: binary\r\n"
                             "content-disposition: form-data; name=\"Name\"\r\n\r\nalice\r\n"
                             "--0\r\nContent-transfer-encoding: binary\r\n"
                             "content-disposition: form-data; name=\"Description\"\r\n\r\nhi\r\n--0--\r\n";
    // Neither value contains a 0, so the boundary is "0". The Content-Length is taken from the
    // expected body and covers the closing line too. As in a plain POST, "Connection: close" comes
    // before the added headers.
    EXPECT_EQ(Post(names, parts, nullptr, "5", nullptr, "sid"),
              Head("POST") +
                  "Connection: close\r\nX-Auth-User-Id: 5\r\nX-Auth-Session-Key: sid\r\n"
                  "Content-type: multipart/form-data; boundary=0\r\nContent-Length: " +
                  std::to_string(body.size()) + "\r\n" + UserAgentLine + "\r\n" + body);
}

TEST_F(FormPostTest, FilePartWithZeroBytesIsSentWhole)
{
    // The bytes include the characters 0 and 1, so the boundary moves on to "2". The second byte
    // is zero, and measured as a string the part would shrink to 1 byte; the length of 7 given
    // below prevents that.
    const char save[] = {'0', 0, 'K', 'V', 'S', '1', 0};
    const char *names[] = {"Name", "Data:save.bin", nullptr};
    const char *parts[] = {"x", save, nullptr};
    const int lengths[] = {1, 7};
    const std::string request = Post(names, parts, lengths, nullptr, nullptr, nullptr);
    const std::string body = std::string("--2\r\nContent-transfer-encoding: binary\r\n"
                                         "content-disposition: form-data; name=\"Name\"\r\n\r\nx\r\n"
                                         "--2\r\nContent-transfer-encoding: binary\r\n"
                                         "content-disposition: form-data; name=\"Data\"; filename=\"save.bin\"\r\n\r\n") +
                             std::string(save, 7) + "\r\n--2--\r\n";
    EXPECT_EQ(request, Head("POST") + "Connection: close\r\nContent-type: multipart/form-data; boundary=2\r\n"
                                      "Content-Length: " +
                           std::to_string(body.size()) + "\r\n" + UserAgentLine + "\r\n" + body);
}

TEST_F(FormPostTest, PasswordAddsObjectsAndHashInOrder)
{
    const char *names[] = {"Name", "Data:save.bin", nullptr};
    const char *parts[] = {"a", "b", nullptr};
    const std::string request = Post(names, parts, nullptr, "5", "pw", nullptr);
    // X-Auth-Objects lists the field names in list order, without the file name after the colon.
    // The hash is the same as in the header test above, although this call has two parts and no
    // session key.
    EXPECT_NE(request.find("Connection: close\r\nX-Auth-Objects: Name Data\r\n"
                           "X-Auth-Hash: c1b7a703bb7c1e0c2b51b470ba9627bc\r\nX-Auth-User: 5\r\n"
                           "Content-type: multipart/form-data; boundary=0\r\n"),
              std::string::npos)
        << request;
}

TEST_F(FormPostTest, EmptyUserIdStillSendsAnEmptyUser)
{
    // Here an empty user id is sent as an empty X-Auth-User line, whereas HttpAddAuthHeaders adds
    // nothing for it. Only a null user id leaves the line out of a form post.
    const char *names[] = {"Name", nullptr};
    const char *parts[] = {"a", nullptr};
    EXPECT_NE(Post(names, parts, nullptr, "", nullptr, nullptr).find("\r\nX-Auth-User: \r\nContent-type: "),
              std::string::npos);
}

TEST_F(FormPostTest, EmptyNameListPostsTheClosingLine)
{
    // A list whose first entry is null is still a list, so this stays a POST, and its body is just
    // the 7 bytes of the closing line.
    const char *names[] = {nullptr};
    const char *parts[] = {nullptr};
    const std::string request = Post(names, parts, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(request.substr(request.size() - 7), "--0--\r\n");
    EXPECT_EQ(request.rfind("POST ", 0), 0u);
}

TEST_F(FormPostTest, NoNameListIsAGetWithoutContentType)
{
    // A null list means there is no form at all. The request becomes a GET, and its headers follow
    // the GET order, with "Connection: close" after the authentication lines.
    EXPECT_EQ(Post(nullptr, nullptr, nullptr, "5", nullptr, "sid"),
              Head("GET") + "X-Auth-User-Id: 5\r\nX-Auth-Session-Key: sid\r\nConnection: close\r\n" + UserAgentLine +
                  "\r\n");
}

TEST_F(FormPostTest, AsyncFormIsPolledByTheCaller)
{
    const char *names[] = {"Name", nullptr};
    const char *parts[] = {"a", nullptr};
    server.Script(FakeHttpServer::Ok("async"));
    // The call returns once the request is set up, and the request moves on only through the
    // caller's polls. Finish then collects the reply of the completed request.
    HttpContext *context = HttpMultipartPostAsync(server.Url("/Save.api").c_str(), names, parts, nullptr, nullptr,
                                                  nullptr, nullptr);
    ASSERT_NE(context, nullptr);
    while (!HttpRequestPoll(context))
        ;
    EXPECT_EQ(Finish(context).body, "async");
}
}
