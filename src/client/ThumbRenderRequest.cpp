/*
 * Turns a save into an image fitted to the requested box and passes it back through the broker.
 * Process uses up Save and leaves the image in ResultObject, which Cleanup deletes; a request that
 * was never processed still frees its save in the destructor.
 */
#include "client/ThumbRenderRequest.h"

#include "client/GameSave.h"
#include "graphics/ImageBuffer.h"
#include "graphics/SaveRenderer.h"

ThumbRenderRequest::ThumbRenderRequest(GameSave *save, bool decorations, bool fire, int width, int height,
                                       int listenerID, RequestListener *listener, int identifier)
    : Request(ThumbnailRender, listenerID, listener, identifier), Width(width), Height(height),
      Decorations(decorations), Fire(fire), Save(save)
{
}

ThumbRenderRequest::~ThumbRenderRequest()
{
    delete Save;
}

void ThumbRenderRequest::Cleanup()
{
    Request::Cleanup();
    delete static_cast<ImageBuffer *>(ResultObject);
    ResultObject = nullptr;
}

RequestBroker::ProcessResponse ThumbRenderRequest::Process(RequestBroker *broker)
{
    // The renderer holds its own lock for the whole render: the main thread renders too.
    ImageBuffer *image = Save ? SaveRenderer::Instance().Render(Save, Decorations, Fire) : nullptr;
    delete Save;
    // Cleared so that the destructor does not delete the save a second time.
    Save = nullptr;
    if (!image)
        return RequestBroker::Failed;
    image->Resize(Width, Height, true, true);
    ResultObject = image;
    broker->PushCompleted(this);
    return RequestBroker::Finished;
}
