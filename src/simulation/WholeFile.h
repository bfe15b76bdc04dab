// Reading a whole file into memory in one piece.
#pragma once

// A malloc'd buffer (release it with free) holding the file, its length in *size.
// Null when the file cannot be opened, is empty, is larger than an int can count,
// memory runs out or one read does not deliver it whole.
void *ReadWholeFile(const char *path, int *size);
