// The reply parser fed the fixtures of the reply table in pieces of several sizes, so that lines,
// sizes and bodies split anywhere; the fixtures are also the reply fuzz target's corpus.
//
// Run with SILTBOX_WRITE_HTTP_FIXTURES=1 to write the corpus into tests/data again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "fuzz/HttpReplyFeed.h"

namespace fs = std::filesystem;

namespace
{
const fs::path CorpusDir = fs::path(SILTBOX_TEST_DATA_DIR) / "http-reply-corpus";

// One row gives the bytes a server sends and the outcome the parser must end with. The name also
// becomes the corpus file's name, so it has to be unique and usable in a path: a second row of the
// same name would overwrite the first one's file.
struct ReplyCase
{
    const char *name;
    std::string reply;
    // The status of the final reply, so the row with a 100 Continue in front expects 200.
    int status;
    std::optional<std::string> body; // none: the finish hands out no body
};

const std::vector<ReplyCase> &ReplyCases()
{
    // The line limit is met from both sides: "X: " and HttpMaxLineLength - 3 letters make a line
    // of exactly the limit, and the reply reads on to its body, while "X-Long: " with the full
    // count is 8 over and ends with 603. The body holding a zero byte needs explicit lengths,
    // since a plain literal would stop at the zero: 17 bytes of status line, 19 of Content-Length,
    // 2 for the blank line and 3 of body make 41. Chunk sizes are hexadecimal, so A announces ten
    // bytes.
    static const std::vector<ReplyCase> cases = {
        {"length-5-with-7-sent", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello..", 200, "hello"},
        {"chunked-extension-capital-hex",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;name=value\r\nhello\r\nA\r\n0123456789\r\n0\r\n\r\n",
         200, "hello0123456789"},
        {"chunked-with-trailer", "HTTP/1.1 200 OK\r\ntransfer-encoding: \tchunked\r\n\r\n3\r\nabc\r\n0\r\nX-T: 1\r\n\r\n",
         200, "abc"},
        {"continue-then-ok", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 200, "ok"},
        {"no-length-no-body", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nnot announced", 200, std::nullopt},
        {"empty-first-line", "\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 600, std::nullopt},
        {"protocol-word-alone", "HTTP/1.1\r\nContent-Length: 2\r\n\r\nok", 603, std::nullopt},
        {"header-names-any-case", "http/1.0 404 Not Found\r\nCONTENT-length: \t3\r\n\r\nabc", 404, "abc"},
        {"coding-list-is-not-chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n3\r\nabc", 200,
         std::nullopt},
        {"zero-bytes-in-body", std::string("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\na\0b", 41), 200,
         std::string("a\0b", 3)},
        {"endless-header-line", "HTTP/1.1 200 OK\r\nX-Long: " + std::string(HttpMaxLineLength, 'x'), 603, std::nullopt},
        {"longest-header-line", "HTTP/1.1 200 OK\r\nX: " + std::string(HttpMaxLineLength - 3, 'x') +
                                    "\r\nContent-Length: 1\r\n\r\nz",
         200, "z"},
        {"overflowing-length", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nabc", 603, std::nullopt},
        {"negative-length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nabc", 603, std::nullopt},
        {"length-above-limit", "HTTP/1.1 200 OK\r\nContent-Length: 67108865\r\n\r\nabc", 603, std::nullopt},
        {"overflowing-chunk-size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nfffffffffffffffff\r\nabc", 603,
         std::nullopt},
        {"negative-chunk-size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-5\r\nabc", 603, std::nullopt},
        {"overflowing-status", "HTTP/1.1 99999999999 OK\r\n\r\n", 603, std::nullopt},
    };
    return cases;
}

// A corpus input is one byte of piece size followed by the raw reply. The unsigned char keeps the
// size within that single byte.
std::string CorpusInput(const ReplyCase &c, unsigned char pieceSize)
{
    return std::string(1, static_cast<char>(pieceSize)) + c.reply;
}

std::vector<fs::path> CorpusFiles()
{
    std::vector<fs::path> files;
    for (const auto &entry : fs::directory_iterator(CorpusDir))
        files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes failures appear in the same order
    // on each run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const fs::path &path)
{
    // Binary mode keeps \r\n as stored. A file that cannot be opened reads as an empty string, so
    // a missing fixture shows up as a mismatch with its table row.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HttpReplyParserTest, ReplyTableInPiecesOfEverySize)
{
    for (const ReplyCase &c : ReplyCases())
        for (std::size_t piece : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(7), std::size_t(512)})
        {
            const FedHttpReply reply = FeedHttpReply(c.reply.data(), c.reply.size(), piece);
            SCOPED_TRACE(std::string(c.name) + " in pieces of " + std::to_string(piece));
            // The rows ending in 600 or 603 must be complete too: an error ends the reply just as
            // a full body does.
            EXPECT_TRUE(reply.complete);
            EXPECT_EQ(reply.status, c.status);
            // value_or below turns a missing body into "", so only this check tells no body from
            // an empty one.
            EXPECT_EQ(reply.bodyNull, !c.body.has_value());
            EXPECT_EQ(reply.body, c.body.value_or(""));
            EXPECT_TRUE(FedReplyIsSound(reply));
        }
}

// Three of the ten announced bytes arrive, so the reply stays incomplete while its status and
// partial body can already be read.
TEST(HttpReplyParserTest, UnfinishedReplyKeepsWhatArrived)
{
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc";
    const FedHttpReply fed = FeedHttpReply(reply.data(), reply.size(), 0);
    EXPECT_FALSE(fed.complete);
    EXPECT_EQ(fed.status, 200);
    EXPECT_EQ(fed.body, "abc");
}

TEST(HttpReplyParserTest, ChunkedBodyBeyondTheLimitEndsWith600)
{
    // Two chunks of half the limit each, then one byte more.
    const std::string half = std::string(HttpMaxBodyLength / 2, 'b');
    std::string reply = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    char size[16];
    // The size line is made once, in hexadecimal, and serves both halves.
    std::snprintf(size, sizeof(size), "%zx\r\n", half.size());
    reply += size + half + "\r\n" + size + half + "\r\n1\r\nx\r\n0\r\n\r\n";
    const FedHttpReply fed = FeedHttpReply(reply.data(), reply.size(), 0);
    EXPECT_TRUE(fed.complete);
    EXPECT_EQ(fed.status, HttpStatusInternalError);
    // The byte over the limit ends the reply without being counted, so the length stays at the two
    // halves.
    EXPECT_EQ(static_cast<std::size_t>(fed.length), HttpMaxBodyLength);
    EXPECT_TRUE(FedReplyIsSound(fed));
}

TEST(HttpReplyParserTest, CorpusHoldsTheReplyTable)
{
    // Only the variable's presence counts, not its value.
    const bool writing = std::getenv("SILTBOX_WRITE_HTTP_FIXTURES") != nullptr;
    if (writing)
        fs::create_directories(CorpusDir);
    for (const ReplyCase &c : ReplyCases())
    {
        const fs::path path = CorpusDir / (std::string(c.name) + ".reply");
        const std::string input = CorpusInput(c, 3);
        // The temporary stream closes at the end of this statement, so the data is on file before
        // it is read back below.
        if (writing)
            std::ofstream(path, std::ios::binary) << input;
        EXPECT_EQ(ReadFile(path), input) << path;
    }
}

TEST(HttpReplyParserTest, EveryCorpusReplyEndsSoundly)
{
    const std::vector<fs::path> files = CorpusFiles();
    // The directory may hold more files than the table has rows. The bound also keeps an empty
    // directory from passing through a loop that checks nothing.
    EXPECT_GE(files.size(), ReplyCases().size());
    for (const fs::path &path : files)
    {
        const std::string input = ReadFile(path);
        EXPECT_TRUE(FedReplyIsSound(FeedHttpReplyInput(input.data(), input.size()))) << path;
    }
}
}
