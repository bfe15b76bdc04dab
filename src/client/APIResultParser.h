// Turns a save-server reply into the result object of an APIRequest. Stateless; each request
// owns its parser.
#pragma once

class APIResultParser
{
public:
    // A new result object from the reply (zero-terminated text; the length is not needed),
    // or null when the reply cannot be used. Runs on the broker's worker.
    virtual void *ProcessResponse(unsigned char *data, int dataLength) { return nullptr; }
    // Frees a result that ProcessResponse made and no listener took.
    virtual void FreeResult(void *result) {}
    virtual ~APIResultParser() = default;
};
