// A save rendered into a thumbnail by the process-wide SaveRenderer on the broker's worker, and
// delivered fitted inside the caller's box.
#pragma once

#include "client/RequestBroker.h"

class GameSave;

class ThumbRenderRequest : public RequestBroker::Request
{
public:
    int Width;
    int Height;
    bool Decorations;
    bool Fire;
    GameSave *Save; // owned: a copy of the caller's save, deleted once rendered

    ThumbRenderRequest(GameSave *save, bool decorations, bool fire, int width, int height, int listenerID,
                       RequestListener *listener, int identifier);
    ~ThumbRenderRequest() override;
    // Renders in one call, and deletes the save whatever the outcome.
    RequestBroker::ProcessResponse Process(RequestBroker *broker) override;
    void Cleanup() override;
};
