/*
 * Turns an image URL into a decoded picture fitted to the size a request asks for. Process is
 * called again while it returns Processing: it looks in the broker's cache, then joins an equal
 * download or starts its own, and once the body is there decodes and caches it. The cache owns the
 * full-size images, and each request gets its own resized copy, so later evictions do not touch
 * delivered results.
 */
#include "client/ImageRequest.h"

#include <cstdlib>

#include "client/http/HttpClient.h"
#include "graphics/Canvas.h"
#include "graphics/ImageBuffer.h"

namespace
{
// Widened before multiplying, so that the product is computed as a long long.
long long Pixels(const ImageBuffer *image)
{
    return (long long)image->Width * image->Height;
}

// What a body that is no packed image shows: a white "x" on 32 × 32 black pixels.
ImageBuffer *Placeholder()
{
    auto *image = new ImageBuffer(32, 32);
    image->SetCharacter(14, 14, 'x', 255, 255, 255, 255);
    return image;
}

ImageBuffer *Decode(const char *body, int length)
{
    int width = 0, height = 0;
    Pixel *pixels = Canvas::UnpackImage(reinterpret_cast<const unsigned char *>(body), length, &width, &height);
    if (!pixels)
        return Placeholder();
    auto *image = new ImageBuffer(pixels, width, height);
    std::free(pixels);
    return image;
}

// A copy of the image fitted inside the request's box.
void Deliver(RequestBroker *broker, ImageRequest *request, const ImageBuffer &image)
{
    // Resize changes the image, so it works on a copy and the cached one keeps its full size for
    // other boxes.
    auto *copy = new ImageBuffer(image);
    copy->Resize(request->Width, request->Height, true, true);
    request->ResultObject = copy;
    broker->PushCompleted(request);
}
} // namespace

// Takes ownership of image and drops the oldest entries until it fits. With a limit of 100 pixels,
// entries of 60 and 30 and a new image of 40, the sum of 130 is too much, so the 60 goes and 70
// remain. An image above the limit empties the cache and is still added.
void AddToImageCache(std::deque<std::pair<std::string, ImageBuffer *>> &cache, std::string url, ImageBuffer *image,
                     long long maxPixels)
{
    long long total = 0;
    for (const auto &entry : cache)
        total += Pixels(entry.second);
    while (!cache.empty() && (cache.size() >= ImageCacheMaxEntries || total + Pixels(image) > maxPixels))
    {
        total -= Pixels(cache.front().second);
        delete cache.front().second;
        cache.pop_front();
    }
    cache.emplace_back(std::move(url), image);
}

ImageRequest::ImageRequest(std::string url, int width, int height, int listenerID, RequestListener *listener,
                           int identifier)
    : Request(Image, listenerID, listener, identifier), Width(width), Height(height), URL(std::move(url))
{
}

ImageRequest::~ImageRequest()
{
    // Still set only when the download was never finished; Process clears it after
    // HttpRequestFinish.
    if (RequestContext)
        HttpRequestClose(RequestContext);
}

void ImageRequest::Cleanup()
{
    Request::Cleanup();
    delete static_cast<ImageBuffer *>(ResultObject);
    // Cleared so that a second Cleanup deletes nothing.
    ResultObject = nullptr;
}

RequestBroker::ProcessResponse ImageRequest::Process(RequestBroker *broker)
{
    const ImageBuffer *image = nullptr;
    for (auto entry = broker->imageCache.rbegin(); entry != broker->imageCache.rend(); ++entry)
        if (entry->first == URL)
        {
            image = entry->second;
            break;
        }

    if (!image)
    {
        if (!RequestContext)
        {
            // An equal download under way takes this request along.
            for (RequestBroker::Request *other : broker->activeRequests)
                if (other != this && other->Type == Image && static_cast<ImageRequest *>(other)->RequestContext &&
                    static_cast<ImageRequest *>(other)->URL == URL)
                {
                    // The other request delivers to this one through its Children once its image
                    // is decoded.
                    other->Children.push_back(this);
                    return RequestBroker::Duplicate;
                }
            RequestContext = HttpRequestStart(nullptr, URL.c_str(), nullptr, 0, 0);
            return RequestContext ? RequestBroker::Processing : RequestBroker::Failed;
        }
        if (!HttpRequestPoll(RequestContext))
            return RequestBroker::Processing;
        int status = 0, length = 0;
        char *body = HttpRequestFinish(RequestContext, &status, &length);
        RequestContext = nullptr;
        if (!body || status != 200)
        {
            std::free(body);
            return RequestBroker::Failed;
        }
        ImageBuffer *decoded = Decode(body, length);
        std::free(body);
        AddToImageCache(broker->imageCache, URL, decoded);
        image = decoded;
    }

    std::vector<RequestBroker::Request *> children;
    // Each child gets its own copy, fitted to its own box.
    children.swap(Children);
    Deliver(broker, this, *image);
    for (RequestBroker::Request *child : children)
        if (child->Type == Image)
            Deliver(broker, static_cast<ImageRequest *>(child), *image);
    return RequestBroker::Finished;
}
