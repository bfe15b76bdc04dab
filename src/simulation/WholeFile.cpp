/*
 * Loads a file in binary mode by seeking to its end for the length and then reading it in one
 * call.
 */
#include "simulation/WholeFile.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

void *ReadWholeFile(const char *path, int *size)
{
    if (!path || !size)
        return nullptr;
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return nullptr;

    void *buffer = nullptr;
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        length = std::ftell(file);
    // A failed seek or ftell leaves length at -1, so it is rejected here together with the empty
    // file.
    if (length > 0 && length <= INT_MAX && std::fseek(file, 0, SEEK_SET) == 0)
    {
        *size = int(length);
        buffer = std::malloc(std::size_t(length));
        if (buffer && std::fread(buffer, std::size_t(length), 1, file) != 1)
        {
            std::free(buffer);
            buffer = nullptr;
        }
    }
    std::fclose(file);
    return buffer;
}
