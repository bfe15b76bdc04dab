// CRC-32 of the reflected polynomial 0xEDB88320, as PNG chunks carry it.
#pragma once

// Builds the 256-entry table; every other call builds it when needed.
void Crc32BuildTable();
// The table step over the bytes, with no inversion on entry or exit.
unsigned Crc32Update(unsigned crc, const unsigned char *data, int length);
// The standard CRC-32: Crc32Update from 0xFFFFFFFF, inverted at the end.
unsigned Crc32(const unsigned char *data, int length);
