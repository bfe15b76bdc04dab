/*
 * Builds and searches a list that grows at its head, so the newest string comes first. Nodes come
 * from new and strings from malloc through DuplicateCString, hence the two different releases.
 */
#include "common/StringList.h"

#include <cstdlib>
#include <cstring>

#include "common/CString.h"

void StringListPush(StringListNode **list, const char *s)
{
    if (!list)
        return;
    *list = new StringListNode{DuplicateCString(s), *list};
}

int StringListContains(StringListNode **list, const char *s)
{
    if (!list)
        return 0;
    for (const StringListNode *node = *list; node; node = node->next)
    {
        // strcmp runs only when both strings exist; otherwise the pointers are compared.
        if (node->string && s ? std::strcmp(node->string, s) == 0 : node->string == s)
            return 1;
    }
    return 0;
}

StringListNode *StringListFree(StringListNode **list)
{
    if (!list)
        return nullptr;
    StringListNode *node = *list;
    while (node)
    {
        // Read before the node holding it is deleted.
        StringListNode *next = node->next;
        std::free(node->string);
        delete node;
        node = next;
    }
    *list = nullptr;
    return nullptr;
}
