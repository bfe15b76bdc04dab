// The element table: the 186 built-in element records in type-number order.
#pragma once

#include <vector>

#include "simulation/Element.h"

// New records of every built-in element; entry n is the record of type n.
std::vector<Element> BuildElementList();
