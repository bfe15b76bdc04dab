// One region of a rich label's text: the range of shown characters it covers, its
// letter ("a": a link) and its argument (the link's address).
#pragma once

#include <string>

struct RichLabelRegion
{
    int first = 0; // index of its first shown character
    int end = 0;   // index just past the last shown character counted for it
    int letter = 0;
    std::string argument;
};
