// A singly linked list of owned string copies; a list is a pointer to its first
// node, null when empty.
#pragma once

struct StringListNode
{
    char *string; // owned copy (malloc), or null
    StringListNode *next;
};

// Puts a node holding a copy of s (null stays null) in front of the list.
void StringListPush(StringListNode **list, const char *s);

// 1 when a node's string equals s byte for byte (a null string only equals null).
int StringListContains(StringListNode **list, const char *s);

// Frees every node and its string; the list is left empty and null is returned.
StringListNode *StringListFree(StringListNode **list);
