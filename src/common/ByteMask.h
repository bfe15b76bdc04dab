// ANDs a buffer with a repeating byte pattern (the gravity field's cell mask).
#pragma once

// buffer[i] &= pattern[i % patternLength] for i below length; does nothing for an
// empty pattern.
void MaskBytes(unsigned char *buffer, const unsigned char *pattern, int length, int patternLength);
