/*
 * Walks the buffer once while a second index cycles through the pattern, avoiding a modulo per
 * byte.
 */
#include "common/ByteMask.h"

void MaskBytes(unsigned char *buffer, const unsigned char *pattern, int length, int patternLength)
{
    if (!buffer || !pattern || patternLength <= 0)
        return;
    for (int i = 0, k = 0; i < length; i++)
    {
        buffer[i] &= pattern[k];
        if (++k == patternLength)
            k = 0;
    }
}
