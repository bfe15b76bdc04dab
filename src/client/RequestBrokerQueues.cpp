// The request broker's queueing operations for images, thumbnails and thumbnail renders.
#include <string>

#include "client/GameSave.h"
#include "client/ImageRequest.h"
#include "client/OnlineAddresses.h"
#include "client/RequestBroker.h"
#include "client/RequestListener.h"
#include "client/ThumbRenderRequest.h"
#include "common/TextFormat.h"

namespace
{
// The host is joined straight to the path, so the path must begin with a slash.
std::string StaticUrl(const std::string &path)
{
    return std::string("http://") + StaticServerHost + path;
}
} // namespace

void RequestBroker::QueueImageFetch(std::string url, int width, int height, RequestListener *listener)
{
    // The listener is dereferenced here, so it must not be null. QueueRequest registers it again
    // on each call and takes over the new request.
    QueueRequest(new ImageRequest(std::move(url), width, height, listener->ListenerID, listener, 0), listener, 0);
}

void RequestBroker::QueueThumbnailFetch(int saveID, int saveDate, int width, int height, RequestListener *listener)
{
    // Save 12 with date 34 gives the path /12_34_small.sbi; with date 0 it gives /12_small.sbi.
    std::string path = "/" + std::to_string(saveID);
    if (saveDate)
        path += "_" + std::to_string(saveDate);
    QueueImageFetch(StaticUrl(path + "_small.sbi"), width, height, listener);
}

void RequestBroker::QueueThumbnailFetch(int saveID, int width, int height, RequestListener *listener)
{
    QueueThumbnailFetch(saveID, 0, width, height, listener);
}

void RequestBroker::QueueAvatarFetch(std::string username, int width, int height, RequestListener *listener)
{
    // Only the name is encoded; the slashes around it must stay as path separators.
    QueueImageFetch(StaticUrl("/avatars/" + UrlEncode(username) + ".sbi"), width, height, listener);
}

// The copy is made on the calling thread before the request is queued, so the worker is handed
// that copy and not the caller's pointer.
void RequestBroker::QueueThumbnailRender(GameSave *save, bool decorations, bool fire, int width, int height,
                                         RequestListener *listener)
{
    // Without a save the request fails on the worker like a save that does not load.
    auto *request = new ThumbRenderRequest(save ? new GameSave(*save) : nullptr, decorations, fire, width, height,
                                           listener->ListenerID, listener, 0);
    QueueRequest(request, listener, 0);
}

void RequestBroker::QueueThumbnailRender(GameSave *save, int width, int height, RequestListener *listener)
{
    QueueThumbnailRender(save, true, true, width, height, listener);
}
