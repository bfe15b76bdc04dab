// The element search's matching: tools whose display name holds the query, without
// regard to the case of A to Z, exact names first, then names that start with the
// query, then names that merely contain it, each group in the order of the list given.
// Tools with an empty name are never listed.
#pragma once

#include <string>
#include <vector>

class Tool;

// A to Z become a to z; every other byte stays.
std::string LowerCaseAscii(std::string text);

std::vector<Tool *> SearchToolList(const std::vector<Tool *> &tools, const std::string &query);
