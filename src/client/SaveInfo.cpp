/*
 * Builds, copies and frees the record of an online save and keeps its tags in byte order. Both the
 * long constructor and the copy constructor leave the tag list empty at first and fill it through
 * SetTags, where the sorting happens. The save data is a raw pointer with a single owner, so
 * copying clones it and replacing it deletes the old one.
 */
#include "client/SaveInfo.h"

#include <cstring>

#include "client/GameSave.h"

namespace
{
// Plain byte-wise order with the bytes taken as unsigned, so that a string sorts
// before every longer string it begins.
bool TagBefore(const std::string &a, const std::string &b)
{
    // Only the shared length is compared, and a tie goes to the shorter string: "ab" sorts before
    // "abc", and "b" after both. Equal strings give false, as the strict ordering of sort
    // requires.
    const size_t common = std::min(a.size(), b.size());
    const int order = std::memcmp(a.data(), b.data(), common);
    return order != 0 ? order < 0 : a.size() < b.size();
}
} // namespace

SaveInfo::SaveInfo(int id, int createdDate, int updatedDate, int votesUp, int votesDown, std::string userName,
                   std::string name)
    : id(id), createdDate(createdDate), updatedDate(updatedDate), votesUp(votesUp), votesDown(votesDown), vote(0),
      favourite(false), comments(0), views(0), version(0), userName(std::move(userName)), name(std::move(name)),
      description(), published(false), tags(), gameSave(nullptr)
{
}

SaveInfo::SaveInfo(int id, int createdDate, int updatedDate, int votesUp, int votesDown, int vote,
                   std::string userName, std::string name, std::string description, bool published,
                   std::list<std::string> tags)
    : id(id), createdDate(createdDate), updatedDate(updatedDate), votesUp(votesUp), votesDown(votesDown),
      vote(vote), favourite(false), comments(0), views(0), version(0), userName(std::move(userName)),
      name(std::move(name)), description(std::move(description)), published(published), tags(), gameSave(nullptr)
{
    SetTags(std::move(tags));
}

SaveInfo::SaveInfo(const SaveInfo &other)
    : id(other.id), createdDate(other.createdDate), updatedDate(other.updatedDate), votesUp(other.votesUp),
      votesDown(other.votesDown), vote(other.vote), favourite(false), comments(other.comments),
      views(other.views), version(other.version), userName(other.userName), name(other.name),
      description(other.description), published(other.published), tags(),
      gameSave(other.gameSave ? new GameSave(*other.gameSave) : nullptr)
{
    // The tags field is public, so the source's list may have been written out of order; SetTags
    // sorts the copy again.
    SetTags(other.tags);
}

SaveInfo::~SaveInfo()
{
    delete gameSave;
}

void SaveInfo::SetGameSave(GameSave *newGameSave)
{
    // The held save is deleted first, so the given pointer must not be the one already held.
    delete gameSave;
    gameSave = newGameSave;
}

void SaveInfo::SetTags(std::list<std::string> newTags)
{
    // std::list::sort is a stable merge sort: equal tags keep their order.
    newTags.sort(TagBefore);
    tags = std::move(newTags);
}
