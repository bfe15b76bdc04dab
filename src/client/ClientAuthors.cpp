// Client's authorship record of the open simulation, and how the records of placed pieces
// and of new saves are combined with it.
//
// Records come from save files and scripts, so a member of the wrong kind (a "links" that
// is no array, a record that is no object) is left alone instead of being written into.
#include "client/Client.h"

namespace
{
bool Empty(const Json::Value &record)
{
    return record.size() == 0;
}

// The member of an object, or null for anything else.
const Json::Value &Member(const Json::Value &record, const char *key)
{
    static const Json::Value none;
    return record.isObject() ? record[key] : none;
}

// The record's "links" array, made when missing; null when the record cannot hold one.
Json::Value *LinksOf(Json::Value &record)
{
    if (!record.isObject() && !record.isNull())
        return nullptr;
    Json::Value &links = record["links"];
    if (links.isNull())
        links = Json::Value(Json::arrayValue);
    return links.isArray() ? &links : nullptr;
}

bool Holds(const Json::Value &links, const Json::Value &record)
{
    for (const Json::Value &link : links)
        if (link == record)
            return true;
    return false;
}
} // namespace

Json::Value Client::GetAuthorInfo()
{
    return authors;
}

void Client::SetAuthorInfo(Json::Value newAuthors)
{
    authors = std::move(newAuthors);
}

void Client::ClearAuthorInfo()
{
    if (authors.isObject() || authors.isArray())
        authors.clear();
    else
        authors = Json::Value();
}

void Client::MergeAuthorInfo(Json::Value incoming)
{
    if (Empty(incoming) || !incoming.isObject())
        return;
    if (Empty(authors))
    {
        authors = std::move(incoming);
        return;
    }
    const Json::Value &incomingLinks = Member(incoming, "links");
    // The piece was made from exactly what is open.
    if (incomingLinks.isArray() && incomingLinks.size() == 1 && incomingLinks[0] == authors)
        return;
    if (Member(authors, "username") != Member(incoming, "username"))
    {
        Json::Value records(Json::arrayValue);
        records.append(std::move(incoming));
        MergeAuthorLinks(std::move(records));
    }
    else if (!Empty(incomingLinks))
        MergeAuthorLinks(incomingLinks);
}

void Client::MergeAuthorLinks(Json::Value records)
{
    if (!records.isArray())
        return;
    for (const Json::Value &record : records)
    {
        if (record == authors)
            return;
        Json::Value *links = LinksOf(authors);
        if (!links)
            return;
        if (!Holds(*links, record))
            links->append(record);
    }
}

void Client::AddAuthorInfoToSave(Json::Value &record)
{
    if (Empty(authors))
        return;
    if (Member(authors, "username") != Member(record, "username"))
    {
        if (Json::Value *links = LinksOf(record))
            links->append(authors);
    }
    else if (const Json::Value &ownLinks = Member(authors, "links"); !Empty(ownLinks))
    {
        if (record.isObject() || record.isNull())
            record["links"] = ownLinks;
    }
}
