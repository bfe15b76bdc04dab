// The broker's request kinds against the fake save server, reached through the proxy setting:
// images downloaded once, cached and fitted to each caller's box; thumbnails rendered by the
// shared save renderer while the main thread renders too; the Client's API and web requests.
// Results are delivered by DeliverCompleted on the test's thread. The image cache outlives
// each test, so every test asks for addresses of its own.
// Test labels: threads
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "FakeHttpServer.h"
#include "HeapBesidePool.h"
#include "NestedJson.h"
#include "Platform.h"
#include "client/SaveComment.h"
#include "client/SaveInfo.h"
#include "client/APIRequest.h"
#include "client/Client.h"
#include "client/GameSave.h"
#include "client/ImageRequest.h"
#include "client/OnlineAddresses.h"
#include "client/RequestBroker.h"
#include "client/RequestListener.h"
#include "client/UserInfo.h"
#include "client/WebRequest.h"
#include "client/http/HttpClient.h"
#include "graphics/ImageBuffer.h"
#include "graphics/ImageEncoders.h"
#include "graphics/PackedImage.h"
#include "graphics/SaveRenderer.h"
#include "simulation/elements/ElementTypes.h"
#include "ui/DeliveryWaits.h"

namespace
{
using namespace std::chrono_literals;

// Keeps what reached it: results by identifier order of arrival, and failures (on the worker).
template <typename Result, typename Deleter = std::default_delete<Result>> class Collector : public RequestListener
{
public:
    // The broker may still hold requests for this listener when a test ends early, so the
    // collector signs off before its members go.
    ~Collector() override { RequestBroker::Instance().UnregisterListener(this); }
    // The cast carries no check: Result has to be the type the queued request delivers. The
    // unique_ptr takes ownership. This runs on the thread that calls DeliverCompleted, so the
    // vector needs no lock.
    void OnRequestDone(void *result, int) override { results.emplace_back(static_cast<Result *>(result)); }
    void OnRequestFailed(int) override { failures++; }

    std::vector<std::unique_ptr<Result, Deleter>> results;
    // Counted on the worker and read on the test's thread, hence atomic.
    std::atomic<int> failures{0};
};

// The profile-saving result is a flag, not an object.
struct KeepFlag
{
    // Does nothing, so that a unique_ptr can hold the flag without freeing a pointer that owns no
    // memory.
    void operator()(int *) const {}
};

std::string Packed(const ImageBuffer &image)
{
    const std::vector<unsigned char> bytes = PackImageBuffer(image);
    return std::string(bytes.begin(), bytes.end());
}

// A picture with a gradient, so that resizing shows.
ImageBuffer Picture(int width, int height)
{
    ImageBuffer image(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            image.Buffer[y * width + x] = PixRGB(x * 255 / width, y * 255 / height, 128);
    return image;
}

// Draws the expected placeholder independently of the broker, so that the broker's picture is
// compared with more than its own output.
ImageBuffer PlaceholderPicture()
{
    ImageBuffer image(32, 32);
    image.SetCharacter(14, 14, 'x', 255, 255, 255, 255);
    return image;
}

std::vector<Pixel> PixelsOf(const ImageBuffer &image)
{
    return std::vector<Pixel>(image.Buffer, image.Buffer + image.Width * image.Height);
}

// Each test gets a fake server of its own, while the broker and the Client are single instances
// shared by the tests; TearDown therefore has to put back what a test changed in them.
class BrokerRequestsTest : public ::testing::Test
{
protected:
    void SetUp() override { HttpInit(server.Address().c_str()); }
    void TearDown() override
    {
        // Finished results are handed over first, then the user is reset, so that the next test
        // does not ask in this one's name. The proxy setting goes last, while the server it names
        // still exists: that member is destroyed only after TearDown.
        broker.DeliverCompleted();
        Client::Instance().SetAuthUser(User());
        HttpInit(nullptr);
    }

    // With the default of 0 failures, a request that fails instead of delivering leaves the count
    // of results short, and the wait is not satisfied. Failures that are expected can be passed,
    // to be waited for as well.
    template <typename Collected>
    bool DeliverUntilDone(Collected &collector, std::size_t results, int failures = 0)
    {
        return DeliverUntil([&] { return collector.results.size() >= results && collector.failures >= failures; });
    }

    // Whether the request, answered with the reply, delivers a result rather than failing.
    template <typename Result, typename Deleter = std::default_delete<Result>>
    bool Delivers(const std::string &path, const std::string &reply, APIRequest *request)
    {
        // The route has to stand before the request is queued, because the worker may ask at once.
        server.Route(SaveServerHost, path, FakeHttpServer::Ok(reply));
        Collector<Result, Deleter> collector;
        broker.QueueRequest(request, &collector, 0);
        // Either outcome ends the wait, so a failing request is noticed without waiting out the
        // bound; the return value then tells which one it was.
        EXPECT_TRUE(DeliverUntil([&] { return collector.results.size() + collector.failures == 1; })) << path;
        return collector.results.size() == 1;
    }

    void Serve(const std::string &path, const std::string &body)
    {
        server.Route(StaticServerHost, path, FakeHttpServer::Ok(body));
    }
    // Uses the same host name that Serve registers, so the address reaches its route through the
    // proxy. The image cache is keyed by this full address.
    static std::string Static(const std::string &path) { return std::string("http://") + StaticServerHost + path; }

    RequestBroker &broker = RequestBroker::Instance();
    FakeHttpServer server;
};
} // namespace

TEST_F(BrokerRequestsTest, ThumbnailAndAvatarAddresses)
{
    const std::string packed = Packed(Picture(40, 20));
    for (const char *path : {"/123_456_small.sbi", "/123_small.sbi", "/124_small.sbi", "/avatars/j%2Edoe.sbi"})
        Serve(path, packed);
    Collector<ImageBuffer> images;
    // A second number of 456 goes into the file name and a 0 leaves it out, as does the overload
    // without that number. In the avatar's address the dot of the user name is escaped as %2E.
    broker.QueueThumbnailFetch(123, 456, 40, 40, &images);
    broker.QueueThumbnailFetch(123, 0, 40, 40, &images);
    broker.QueueThumbnailFetch(124, 40, 40, &images);
    broker.QueueAvatarFetch("j.doe", 40, 40, &images);
    ASSERT_TRUE(DeliverUntilDone(images, 4));
    EXPECT_EQ(images.failures, 0);
    for (const char *path : {"/123_456_small.sbi", "/123_small.sbi", "/124_small.sbi", "/avatars/j%2Edoe.sbi"})
        EXPECT_EQ(server.RequestsFor(path).size(), 1u) << path;
    for (const auto &image : images.results)
    {
        // 40 × 20 already fits the 40 × 40 box and keeps its shape instead of being stretched to
        // fill it.
        EXPECT_EQ(image->Width, 40);
        EXPECT_EQ(image->Height, 20);
    }
}

TEST_F(BrokerRequestsTest, EqualDownloadsAreSharedAndEachCallerGetsItsOwnSize)
{
    const std::string path = "/avatars/shared.sbi";
    const std::string packed = Packed(Picture(100, 50));
    // The answer waits at a gate until the second caller has been merged into the first.
    server.Route(StaticServerHost, path,
                 {FakeHttpServer::Gate(), FakeHttpServer::Send("HTTP/1.1 200 OK\r\nContent-Length: " +
                                                               std::to_string(packed.size()) + "\r\n\r\n" + packed),
                  FakeHttpServer::Close()});
    Collector<ImageBuffer> large, small;
    broker.QueueImageFetch(Static(path), 60, 60, &large);
    broker.QueueImageFetch(Static(path), 20, 20, &small);
    // The failure on the second collector is the notice that its request was merged, not its end:
    // a result still follows once the gate opens. Opening it sooner could let the first download
    // finish before there was anything to merge.
    ASSERT_TRUE(WaitUntil([&] { return small.failures == 1; }));
    server.OpenGate();
    ASSERT_TRUE(DeliverUntil([&] { return large.results.size() == 1 && small.results.size() == 1; }));
    EXPECT_EQ(server.RequestsFor(path).size(), 1u);
    EXPECT_EQ(large.failures, 0);
    EXPECT_EQ(small.failures, 1); // the merge is reported first
    // 100 × 50 fitted into 60 × 60 gives 60 × 30, and into 20 × 20 gives 20 × 10, both from one
    // download.
    EXPECT_EQ(large.results[0]->Width, 60);
    EXPECT_EQ(large.results[0]->Height, 30);
    EXPECT_EQ(small.results[0]->Width, 20);
    EXPECT_EQ(small.results[0]->Height, 10);

    // Asked again: from the cache, the full-size image fitted to the new box.
    Collector<ImageBuffer> again;
    broker.QueueImageFetch(Static(path), 200, 200, &again);
    ASSERT_TRUE(DeliverUntilDone(again, 1));
    EXPECT_EQ(server.RequestsFor(path).size(), 1u);
    // Enlarged from the full 100 × 50 picture. Had the cache kept the 60 × 30 or 20 × 10 version,
    // the pixels would differ.
    ImageBuffer expected = Picture(100, 50);
    expected.Resize(200, 200, true, true);
    EXPECT_EQ(again.results[0]->Width, 200);
    EXPECT_EQ(PixelsOf(*again.results[0]), PixelsOf(expected));
}

TEST_F(BrokerRequestsTest, AFailedDownloadCachesNothing)
{
    const std::string path = "/avatars/nobody.sbi";
    server.Route(StaticServerHost, path,
                 FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
    for (std::size_t round = 1; round <= 2; round++)
    {
        Collector<ImageBuffer> images;
        broker.QueueAvatarFetch("nobody", 20, 20, &images);
        ASSERT_TRUE(DeliverUntil([&] { return images.failures == 1; }));
        EXPECT_TRUE(images.results.empty());
        // One request after the first round and two after the second: a remembered failure would
        // leave the count at one.
        EXPECT_EQ(server.RequestsFor(path).size(), round);
    }
}

// At exit the requests are aborted: a thumbnail the server never answers fails then, and
// only then. The test holds the clock, so the HTTP time-out (605) never comes; the server
// keeps the connection open and silent, so only the abort can end the download, with 604,
// the status every request of the stopped layer ends with. The broker's shutdown after it
// has nothing left to wait for.
TEST_F(BrokerRequestsTest, AbortedRequestsEndADownloadTheServerNeverAnswers)
{
    // Holds the clock for its own lifetime. Letting go in the destructor also covers a failing
    // ASSERT, which returns from the test at once and would otherwise leave the clock held for
    // later tests. WaitUntil counts on std::chrono::steady_clock, so its bound still runs.
    struct HeldClock
    {
        HeldClock() { Platform::SetTimeMsOverride(Platform::TimeMs()); }
        ~HeldClock() { Platform::SetTimeMsOverride(-1); }
    } held;
    server.Route(StaticServerHost, "/7001_small.sbi", {FakeHttpServer::Silence()});
    Collector<ImageBuffer> images;
    broker.QueueThumbnailFetch(7001, 40, 30, &images);
    // Without this wait the abort could come before the download had reached the server, and
    // another path would be tested.
    ASSERT_TRUE(server.WaitForRequests(1));
    // Unanswered, the download stays under way however long the worker polls it.
    const std::uint64_t passes = broker.WorkerPasses();
    // A hundred further passes give the worker ample chance to end the download wrongly before the
    // failure count is checked.
    ASSERT_TRUE(WaitUntil([&] { return broker.WorkerPasses() >= passes + 100; }));
    broker.DeliverCompleted();
    EXPECT_EQ(images.failures, 0);

    Client::Instance().AbortRequests();
    EXPECT_TRUE(StepUntil([&] { broker.DeliverCompleted(); }, [&] { return images.failures == 1; }));
    EXPECT_TRUE(images.results.empty());
    int status = 0, length = 0;
    // A request started after the abort must end too, with the same status. The returned body is
    // freed here, which does nothing for a null pointer.
    std::free(HttpRequestFinish(HttpRequestStart(nullptr, server.Url("/after").c_str(), nullptr, 0, 0), &status,
                                &length));
    EXPECT_EQ(status, HttpStatusNetworkNotAvailable);
    broker.Shutdown();
}

TEST_F(BrokerRequestsTest, BodiesThatDoNotDecodeGiveThePlaceholder)
{
    // Five stray bytes, and a packed header asking for 65535 × 65535 pixels.
    Serve("/901_small.sbi", "abcde");
    // 65535 × 65535 is 4294836225 pixels against a body of 72 bytes, so the decoder has to reject
    // the header's size rather than allocate for it.
    Serve("/902_small.sbi", std::string("SBi\x01\xff\xff\xff\xff", 8) + std::string(64, 'B'));
    Collector<ImageBuffer> images, smaller;
    broker.QueueThumbnailFetch(901, 32, 32, &images);
    ASSERT_TRUE(DeliverUntilDone(images, 1));
    broker.QueueThumbnailFetch(902, 32, 32, &images);
    ASSERT_TRUE(DeliverUntilDone(images, 2));
    // The same address in another size: the cached placeholder is fitted to 16 × 16 without a
    // second request.
    broker.QueueThumbnailFetch(901, 16, 16, &smaller);
    ASSERT_TRUE(DeliverUntilDone(smaller, 1));

    ImageBuffer expected = PlaceholderPicture();
    // The white "x" stands at (14, 14) on black.
    const std::vector<Pixel> plain = PixelsOf(expected);
    // Guards the comparison below: a blank expected picture would match a blank result and prove
    // nothing.
    EXPECT_GT(std::count_if(plain.begin(), plain.end(), [](Pixel p) { return p != 0; }), 4);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 14; x++)
            EXPECT_EQ(plain[y * 32 + x], 0u);
    expected.Resize(32, 32, true, true);
    for (const auto &image : images.results)
    {
        ASSERT_EQ(image->Width, 32);
        ASSERT_EQ(image->Height, 32);
        EXPECT_EQ(PixelsOf(*image), PixelsOf(expected));
    }
    EXPECT_EQ(smaller.results[0]->Width, 16);
    EXPECT_EQ(smaller.results[0]->Height, 16);
    // The placeholder is cached for its address.
    EXPECT_EQ(server.RequestsFor("/901_small.sbi").size(), 1u);
}

TEST_F(BrokerRequestsTest, TheCacheKeepsTheNewest256Images)
{
    const std::string packed = Packed(Picture(4, 4));
    Collector<ImageBuffer> images;
    const auto fetch = [&](int k) {
        const std::string path = "/avatars/many" + std::to_string(k) + ".sbi";
        Serve(path, packed);
        broker.QueueImageFetch(Static(path), 4, 4, &images);
    };
    // The first is cached alone, so it is the oldest whatever order the others finish in.
    fetch(0);
    ASSERT_TRUE(DeliverUntilDone(images, 1));
    // k from 1 to 256 adds 256 images to the first, 257 in all, one more than the cache keeps.
    // Images left by earlier tests are older still and go before it.
    for (int k = 1; k < 257; k++)
        fetch(k);
    // Every download either delivered or failed, so that a failure shows as one.
    ASSERT_TRUE(DeliverUntil([&] { return images.results.size() + std::size_t(images.failures) >= 257; }));
    ASSERT_EQ(images.failures, 0);
    EXPECT_EQ(broker.imageCache.size(), ImageCacheMaxEntries);
    for (const auto &entry : broker.imageCache)
        EXPECT_NE(entry.first, Static("/avatars/many0.sbi"));

    // The oldest was evicted: asked again, it is downloaded again.
    broker.QueueImageFetch(Static("/avatars/many0.sbi"), 4, 4, &images);
    ASSERT_TRUE(DeliverUntilDone(images, 258));
    EXPECT_EQ(server.RequestsFor("/avatars/many0.sbi").size(), 2u);
}

TEST(ImageCacheTest, TheOldestImagesMakeRoomForTheNewByPixelsToo)
{
    std::deque<std::pair<std::string, ImageBuffer *>> cache;
    // Each image has 100 pixels. a and b make 200 and fit; c brings the sum to 300, so a goes and
    // 200 remain.
    for (const char *url : {"a", "b", "c"})
        AddToImageCache(cache, url, new ImageBuffer(10, 10), 250);
    // 300 pixels do not fit under 250: the oldest goes.
    ASSERT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.front().first, "b");
    // An image larger than the whole bound still takes its place alone.
    AddToImageCache(cache, "big", new ImageBuffer(20, 20), 250);
    // The new image's 400 pixels exceed the bound even in an otherwise empty cache. b and c are
    // evicted for it, but eviction stops short of the entry just added.
    ASSERT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.front().first, "big");
    for (auto &entry : cache)
        delete entry.second;
}

TEST_F(BrokerRequestsTest, ThumbnailRendersFitTheBoxWhileTheMainThreadRendersToo)
{
    GameSave save(20, 10); // 80 × 40 pixels
    for (int k = 0; k < 10; k++)
    {
        Particle &particle = save.particles[k];
        particle.type = PT_DUST;
        // The centres of the first ten cells, 4 pixels each: 2, 6 and so on up to 38, at half the
        // height of the save.
        particle.x = float(4 * k + 2);
        particle.y = 20;
        particle.temp = 300;
    }
    save.particlesCount = 10;
    GameSave broken(2, 2);
    // Turns an ordinary save into one that is still packed: its arrays are released, and the bytes
    // kept as its source are no valid save, so its render has to fail.
    broken.FreeData();
    broken.expanded = false;
    broken.hasSourceData = true;
    broken.sourceData = std::vector<char>(32, 'z');

    Collector<ImageBuffer> thumbnails;
    broker.QueueThumbnailRender(&save, 40, 40, &thumbnails);
    broker.QueueThumbnailRender(&broken, 40, 40, &thumbnails);
    // The width decides here: 80 × 40 in a box of 20 × 100 becomes 20 × 10, while in 40 × 40 it
    // becomes 40 × 20.
    broker.QueueThumbnailRender(&save, false, false, 20, 100, &thumbnails);
    broker.QueueThumbnailRender(nullptr, 20, 20, &thumbnails);
    std::unique_ptr<ImageBuffer> alongside;
    ASSERT_TRUE(DeliverUntil([&] {
        // Runs again on every test of the condition, so the main thread keeps rendering while the
        // worker does. reset frees the previous picture.
        alongside.reset(SaveRenderer::Instance().Render(&save, true, false));
        return thumbnails.results.size() == 2 && thumbnails.failures == 2;
    }));
    ASSERT_NE(alongside, nullptr);
    EXPECT_EQ(alongside->Width, 80);
    EXPECT_EQ(alongside->Height, 40);
    ASSERT_EQ(thumbnails.results.size(), 2u);
    EXPECT_EQ(thumbnails.results[0]->Width, 40);
    EXPECT_EQ(thumbnails.results[0]->Height, 20);
    EXPECT_EQ(thumbnails.results[1]->Width, 20);
    EXPECT_EQ(thumbnails.results[1]->Height, 10);
    // The caller's save is its own still.
    EXPECT_EQ(save.particlesCount, 10);
}

TEST_F(BrokerRequestsTest, AThumbnailsPictureForAPersonToLookAt)
{
    Serve("/777_small.sbi", Packed(Picture(100, 75)));
    Serve("/778_small.sbi", "not a picture");
    GameSave save = HeapBesidePool(PT_DUST);
    Collector<ImageBuffer> downloaded, rendered, placeholder;
    broker.QueueThumbnailFetch(777, 100, 75, &downloaded);
    broker.QueueThumbnailRender(&save, 100, 75, &rendered);
    broker.QueueThumbnailFetch(778, 75, 75, &placeholder);
    ASSERT_TRUE(DeliverUntil([&] {
        return downloaded.results.size() == 1 && rendered.results.size() == 1 && placeholder.results.size() == 1;
    }));

    // Three columns of 110 by 85, each for a picture of at most 100 × 75 with a margin of 5. The
    // copy below does no clipping and relies on the pictures fitting their boxes.
    ImageBuffer sheet(3 * 110, 85);
    int left = 5;
    for (const ImageBuffer *image : {downloaded.results[0].get(), rendered.results[0].get(), placeholder.results[0].get()})
    {
        for (int y = 0; y < image->Height; y++)
            for (int x = 0; x < image->Width; x++)
                sheet.Buffer[(y + 5) * sheet.Width + left + x] = image->Buffer[y * image->Width + x];
        left += 110;
    }
    const std::vector<unsigned char> png = EncodePng(&sheet);
    // The sheet is written to the build directory for someone to open; the test itself asks only
    // that the encoder produced bytes.
    std::ofstream(std::string(SILTBOX_BUILD_DIR) + "/thumbnails.png", std::ios::binary)
        .write(reinterpret_cast<const char *>(png.data()), std::streamsize(png.size()));
    EXPECT_FALSE(png.empty());
}

TEST_F(BrokerRequestsTest, UserInfoIsAskedWithTheUsersAuthenticationAndRead)
{
    // The name "a b&c" must be escaped: a bare & would end the parameter and cut the name to "a
    // b".
    const std::string path = "/User.json?Name=a%20b%26c";
    server.Route(SaveServerHost, path,
                 FakeHttpServer::Ok(R"({"User": {"ID": 9, "Age": 30, "Username": "a b&c", "Biography": "bio",)"
                                    R"( "Location": "here", "Website": "w", "Saves": {"Count": 4, "AverageScore": 4.6,)"
                                    R"( "HighestScore": 11}, "Forum": {"Topics": 2, "Replies": 3, "Reputation": 5}}})"));
    server.Route(SaveServerHost, "/User.json?Name=empty", FakeHttpServer::Ok(R"({"Status": 1})"));
    Client::Instance().SetAuthUser(User(5, "ann", "sid"));
    Collector<UserInfo> users;
    broker.QueueRequest(Client::Instance().GetUserInfoAsync("a b&c"), &users, 0);
    ASSERT_TRUE(DeliverUntilDone(users, 1));
    // The user is reset only after the first reply has come, so the first request carries the
    // headers and the second goes out without them.
    Client::Instance().SetAuthUser(User());
    broker.QueueRequest(Client::Instance().GetUserInfoAsync("empty"), &users, 0);
    ASSERT_TRUE(DeliverUntilDone(users, 2));

    const std::vector<std::string> asked = server.RequestsFor(path);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_THAT(asked[0], ::testing::HasSubstr("X-Auth-User-Id: 5\r\n"));
    EXPECT_THAT(asked[0], ::testing::HasSubstr("X-Auth-Session-Key: sid\r\n"));
    EXPECT_THAT(server.RequestsFor("/User.json?Name=empty")[0], ::testing::Not(::testing::HasSubstr("X-Auth")));

    const UserInfo &full = *users.results[0];
    EXPECT_EQ(full.UserID, 9);
    EXPECT_EQ(full.Age, 30);
    EXPECT_EQ(full.Username, "a b&c");
    EXPECT_EQ(full.Biography, "bio");
    EXPECT_EQ(full.Location, "here");
    EXPECT_EQ(full.Website, "w");
    EXPECT_EQ(full.SaveCount, 4);
    // 4.6 in the reply is read as 4: the fraction is dropped, not rounded.
    EXPECT_EQ(full.AverageScore, 4.0f);
    EXPECT_EQ(full.HighestScore, 11);
    EXPECT_EQ(full.TopicCount, 2);
    EXPECT_EQ(full.TopicReplies, 3);
    EXPECT_EQ(full.Reputation, 5);

    // A reply without a "User" member still delivers a record, with its numbers at zero and its
    // text empty.
    const UserInfo &empty = *users.results[1];
    EXPECT_EQ(empty.UserID, 0);
    EXPECT_EQ(empty.Username, "");
    EXPECT_EQ(empty.AverageScore, 0.0f);
    EXPECT_EQ(empty.Reputation, 0);
}

// Each reply has one value of the wrong kind: a number for the Saves object, an array for the
// name, text for the reputation. Unlike a missing member, which reads as a default, a wrong kind
// fails the whole request.
TEST_F(BrokerRequestsTest, AProfileThatDoesNotReadFailsAndLeavesNothing)
{
    // Members that do not read after others that did; the sanitizer build's leak check shows
    // a record left behind.
    for (const char *reply : {R"({"User": {"Saves": 2}})", R"({"User": {"ID": 9, "Username": [1]}})",
                              R"({"User": {"ID": 9, "Forum": {"Reputation": "high"}}})"})
        EXPECT_FALSE(Delivers<UserInfo>("/User.json?Name=odd", reply, Client::Instance().GetUserInfoAsync("odd")))
            << reply;
}

TEST_F(BrokerRequestsTest, SavingTheProfilePostsBothFieldsAndReadsTheStatus)
{
    struct Case
    {
        const char *reply;
        bool stored;
        const char *lastError;
    };
    // All three replies arrive with HTTP success; the Status member decides. Without it the
    // profile counts as not stored, and no error text is left.
    for (const Case &test : {Case{R"({"Status": 1})", true, ""}, Case{"{}", false, ""},
                             Case{R"({"Status": 0, "Error": "E"})", false, "E"}})
    {
        server.Route(SaveServerHost, "/Profile.json", FakeHttpServer::Ok(test.reply));
        UserInfo info;
        info.Location = "Lisbon";
        Collector<int, KeepFlag> saved;
        broker.QueueRequest(Client::Instance().SaveUserInfoAsync(info), &saved, 0);
        ASSERT_TRUE(DeliverUntil([&] { return saved.results.size() + saved.failures == 1; })) << test.reply;
        EXPECT_EQ(saved.results.size(), test.stored ? 1u : 0u) << test.reply;
        EXPECT_EQ(Client::Instance().GetLastError(), test.lastError) << test.reply;
    }
    const std::vector<std::string> posts = server.RequestsFor("/Profile.json");
    ASSERT_EQ(posts.size(), 3u);
    // The biography was left empty and is posted all the same: the header's blank line is followed
    // directly by the line end of an empty value.
    const std::size_t biography = posts[0].find("name=\"Biography\"\r\n\r\n\r\n");
    const std::size_t location = posts[0].find("name=\"Location\"\r\n\r\nLisbon\r\n");
    EXPECT_NE(biography, std::string::npos);
    EXPECT_NE(location, std::string::npos);
    EXPECT_LT(biography, location);
    EXPECT_THAT(posts[0], ::testing::StartsWith("POST "));
}

TEST_F(BrokerRequestsTest, SaveDataArrivesWholeWithItsZeroBytes)
{
    // The explicit length keeps the zero bytes; built from the literal alone, the string would end
    // at the first of them, after "KVS1".
    const std::string data("KVS1\0\0\x01\x02\0end", 11);
    Serve("/5.kvs", data);
    Serve("/5_9.kvs", "dated");
    Collector<std::vector<unsigned char>> bodies;
    const std::string errorBefore = Client::Instance().GetLastError();
    // With 0 the plain file is asked for, "/5.kvs"; with 9 the number joins the name, "/5_9.kvs".
    broker.QueueRequest(Client::Instance().GetSaveDataAsync(5, 0), &bodies, 0);
    ASSERT_TRUE(DeliverUntilDone(bodies, 1));
    broker.QueueRequest(Client::Instance().GetSaveDataAsync(5, 9), &bodies, 0);
    ASSERT_TRUE(DeliverUntilDone(bodies, 2));
    EXPECT_EQ(std::string(bodies.results[0]->begin(), bodies.results[0]->end()), data);
    EXPECT_EQ(std::string(bodies.results[1]->begin(), bodies.results[1]->end()), "dated");
    // An arrived body leaves the last error as it was.
    EXPECT_EQ(Client::Instance().GetLastError(), errorBefore);

    // A missing file fails with the status's text.
    server.Route(StaticServerHost, "/6.kvs", FakeHttpServer::Whole("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
    broker.QueueRequest(Client::Instance().GetSaveDataAsync(6, 0), &bodies, 0);
    ASSERT_TRUE(DeliverUntil([&] { return bodies.failures == 1; }));
    EXPECT_FALSE(Client::Instance().GetLastError().empty());
}

namespace
{
// A delivered comment page: the listener owns the vector and its comments.
struct DeletePage
{
    // The page holds plain pointers, so the default deleter would free the vector and leak its
    // comments.
    void operator()(std::vector<SaveComment *> *page) const
    {
        for (SaveComment *comment : *page)
            delete comment;
        delete page;
    }
};
} // namespace

TEST_F(BrokerRequestsTest, CommentPagesAreReadIntoCommentsTheListenerOwns)
{
    const std::string path = "/Browse/Comments.json?ID=7&Start=0&Count=20";
    struct Case
    {
        const char *reply;
        int comments; // -1: the request fails
    };
    // An empty object counts as an empty page, like an empty array. An element that is no object,
    // or an object with members in place of the array, fails the request.
    for (const Case &test : {Case{"[]", 0}, Case{"{}", 0}, Case{"[1]", -1}, Case{R"({"a": 1})", -1},
                             Case{R"([{"UserID": "3", "Username": "u", "FormattedUsername": "u", "Text": "hi"},)"
                                  R"( {"UserID": "4", "Username": "v", "FormattedUsername": "v", "Text": "yo"}])",
                                  2}})
    {
        server.Route(SaveServerHost, path, FakeHttpServer::Ok(test.reply));
        Collector<std::vector<SaveComment *>, DeletePage> pages;
        broker.QueueRequest(Client::Instance().GetCommentsAsync(7, 0, 20), &pages, 0);
        ASSERT_TRUE(DeliverUntil([&] { return pages.results.size() + pages.failures == 1; })) << test.reply;
        if (test.comments < 0)
        {
            EXPECT_EQ(pages.failures, 1) << test.reply;
            continue;
        }
        ASSERT_EQ(pages.results.size(), 1u) << test.reply;
        ASSERT_EQ(int(pages.results[0]->size()), test.comments) << test.reply;
        if (test.comments == 2)
        {
            EXPECT_EQ((*pages.results[0])[0]->Text, "hi");
            EXPECT_EQ((*pages.results[0])[1]->UserID, 4);
        }
    }
    // One request for each of the five cases: pages are not cached, or later cases would see the
    // first reply.
    EXPECT_EQ(server.RequestsFor(path).size(), 5u);
}

TEST_F(BrokerRequestsTest, SaveInformationIsAskedWithTheDateOnlyWhenThereIsOne)
{
    const std::string reply = R"({"ID": 5, "Username": "ann", "Name": "Sand", "Date": 77})";
    server.Route(SaveServerHost, "/Browse/View.json?ID=5", FakeHttpServer::Ok(reply));
    server.Route(SaveServerHost, "/Browse/View.json?ID=5&Date=77", FakeHttpServer::Ok(reply));
    Collector<SaveInfo> saves;
    broker.QueueRequest(Client::Instance().GetSaveAsync(5, 0), &saves, 0);
    ASSERT_TRUE(DeliverUntilDone(saves, 1));
    broker.QueueRequest(Client::Instance().GetSaveAsync(5, 77), &saves, 0);
    ASSERT_TRUE(DeliverUntilDone(saves, 2));
    EXPECT_EQ(server.RequestsFor("/Browse/View.json?ID=5").size(), 1u);
    EXPECT_EQ(server.RequestsFor("/Browse/View.json?ID=5&Date=77").size(), 1u);
    EXPECT_EQ(saves.results[0]->GetID(), 5);
    EXPECT_EQ(saves.results[0]->GetName(), "Sand");
    EXPECT_EQ(saves.results[0]->GetGameSave(), nullptr);
}

TEST_F(BrokerRequestsTest, RepliesNestedPastTheReadersLimitFailTheirRequests)
{
    using nestedjson::ReaderDepthLimit;
    using nestedjson::WithDeepMember;
    // Tries the deepest reply the reader accepts and one level more, so the limit is pinned from
    // both sides for each of the four kinds of request.
    for (const int levels : {ReaderDepthLimit, ReaderDepthLimit + 1})
    {
        SCOPED_TRACE(levels);
        const bool readable = levels <= ReaderDepthLimit;
        Client &client = Client::Instance();
        EXPECT_EQ(Delivers<UserInfo>("/User.json?Name=deep", WithDeepMember(R"("User": {"ID": 9},)", levels, true),
                                     client.GetUserInfoAsync("deep")),
                  readable);
        EXPECT_EQ(Delivers<SaveInfo>("/Browse/View.json?ID=6", WithDeepMember(R"("ID": 6,)", levels, false),
                                     client.GetSaveAsync(6, 0)),
                  readable);
        // The surrounding array takes one level itself, so the object inside gets levels - 1. The
        // extra parentheses keep the comma between the template arguments from splitting the
        // macro's own arguments.
        EXPECT_EQ((Delivers<std::vector<SaveComment *>, DeletePage>(
                      "/Browse/Comments.json?ID=6&Start=0&Count=20",
                      "[" + WithDeepMember(R"("UserID": "3", "Text": "hi",)", levels - 1, true) + "]",
                      client.GetCommentsAsync(6, 0, 20))),
                  readable);
        EXPECT_EQ((Delivers<int, KeepFlag>("/Profile.json", WithDeepMember(R"("Status": 1,)", levels, false),
                                           client.SaveUserInfoAsync(UserInfo()))),
                  readable);
    }
}
