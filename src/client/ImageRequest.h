// A packed image (thumbnail or avatar) downloaded from the content host, decoded, kept in the
// broker's image cache and delivered as a copy fitted inside the caller's box. Two requests
// for one address at the same time share one download.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "client/RequestBroker.h"

class ImageBuffer;
struct HttpContext;

class ImageRequest : public RequestBroker::Request
{
public:
    int Width;
    int Height;
    std::string URL;
    HttpContext *RequestContext = nullptr; // null until the download starts

    ImageRequest(std::string url, int width, int height, int listenerID, RequestListener *listener,
                 int identifier);
    ~ImageRequest() override;
    RequestBroker::ProcessResponse Process(RequestBroker *broker) override;
    // Deletes the delivered copy still held.
    void Cleanup() override;
};

// The cache's bounds: entries, and decoded pixels in all (so that a host cannot fill memory
// with large images); the oldest entries go first.
constexpr std::size_t ImageCacheMaxEntries = 256;
constexpr long long ImageCacheMaxPixels = 64LL * 1000 * 1000;

// Adds the image (taking it over) as the newest entry, first evicting the oldest entries
// until it fits within both bounds.
void AddToImageCache(std::deque<std::pair<std::string, ImageBuffer *>> &cache, std::string url, ImageBuffer *image,
                     long long maxPixels = ImageCacheMaxPixels);
