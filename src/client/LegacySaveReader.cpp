// Reader of the two legacy save formats ("fuC" and "KVv"). They are not read yet: such data is
// refused like any unknown format.
#include "client/GameSave.h"

void GameSave::ReadLegacy(const char *, int)
{
    throw ParseException(ParseException::Corrupt, "Invalid save format");
}
