// One comment of an online save, as the save server's comment pages give it.
#pragma once

#include <string>

struct SaveComment
{
    int UserID = 0;
    std::string Username;          // the plain user name
    std::string FormattedUsername; // as shown in comment lists; may carry a colour escape
    std::string Text;
};
