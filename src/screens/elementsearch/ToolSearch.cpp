/*
 * Sorts the matches into three groups in one pass over the tools, then joins the groups in rank
 * order; names and query are lowercased first, so the comparisons ignore ASCII case.
 */
#include "screens/elementsearch/ToolSearch.h"

#include <cstring>

#include "screens/game/Tool.h"

std::string LowerCaseAscii(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

std::vector<Tool *> SearchToolList(const std::vector<Tool *> &tools, const std::string &query)
{
    // Compared as zero-terminated strings, as the names are shown.
    const std::string lowerQuery = LowerCaseAscii(query);
    const char *q = lowerQuery.c_str();
    const std::size_t queryLength = std::strlen(q);
    std::vector<Tool *> exact, prefix, substring;
    for (Tool *tool : tools)
    {
        const std::string name = LowerCaseAscii(tool->GetName());
        const char *n = name.c_str();
        if (!*n)
            continue;
        // An empty query equals no name that gets here, but strncmp over zero characters matches,
        // so every named tool lands in prefix, in list order.
        if (std::strcmp(n, q) == 0)
            exact.push_back(tool);
        else if (std::strncmp(n, q, queryLength) == 0)
            prefix.push_back(tool);
        else if (std::strstr(n, q))
            substring.push_back(tool);
    }
    exact.insert(exact.end(), prefix.begin(), prefix.end());
    exact.insert(exact.end(), substring.begin(), substring.end());
    return exact;
}
