// libFuzzer target for the save server's reply documents: any reply must read or fail its call
// cleanly in the reply check and in every reader the Client has, never crash, throw anything
// else or leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ServerReplyCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CheckServerReply(std::string(reinterpret_cast<const char *>(data), size));
    return 0;
}
