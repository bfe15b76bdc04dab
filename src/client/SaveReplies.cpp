/*
 * Turns parsed reply documents into save records, tag counts and comments. The readers take
 * members out of a JSON value by name, and the first one that does not read ends the call with an
 * exception, upon which the locals free whatever was built. Lists of texts and comment pages both
 * go through Elements, which decides what counts as a list. The special account names are the only
 * state kept between calls; a mutex guards them.
 */
#include "client/SaveReplies.h"

#include <algorithm>
#include <mutex>

#include "Arguments.h"
#include "client/ReplyDocument.h"
#include "client/SaveInfo.h"

using namespace ReplyDocument;

namespace
{
// Guards specialAccounts, since a parser on a background thread may search the list while
// SetSpecialAccounts replaces it.
std::mutex specialAccountsMutex;
std::vector<std::string> specialAccounts;

bool IsSpecialAccount(const std::string &name)
{
    std::lock_guard<std::mutex> lock(specialAccountsMutex);
    return std::find(specialAccounts.begin(), specialAccounts.end(), name) != specialAccounts.end();
}
}

namespace SaveReplies
{
std::vector<const Json::Value *> Elements(const Json::Value &value)
{
    // Members of an object are no list: they do not read as one.
    if (value.isObject() && value.size() > 0)
        throw ReplyReadError("value is an object, not an array");
    // The pointers refer into the given value, so the document must outlive the returned vector
    // and stay unchanged while it is used.
    std::vector<const Json::Value *> elements;
    if (value.isArray())
        for (Json::ArrayIndex i = 0; i < value.size(); i++)
            elements.push_back(&value[i]);
    return elements;
}

std::unique_ptr<SaveInfo> ReadSaveInfo(const Json::Value &root)
{
    // Read in the reply's order; the record is made only once every member has read.
    const int id = Int(root, "ID");
    const int votesUp = Int(root, "ScoreUp");
    const int votesDown = Int(root, "ScoreDown");
    const int vote = Int(root, "ScoreMine");
    std::string userName = Text(root, "Username");
    std::string name = Text(root, "Name");
    std::string description = Text(root, "Description");
    const int createdDate = Int(root, "DateCreated");
    const int updatedDate = Int(root, "Date");
    const bool published = Bool(root, "Published");
    const bool favourite = Bool(root, "Favourite");
    const int comments = Int(root, "Comments");
    const int views = Int(root, "Views");
    const int version = Int(root, "Version");
    std::list<std::string> tags = ReadTextList(Member(root, "Tags"));

    auto info = std::make_unique<SaveInfo>(id, createdDate, updatedDate, votesUp, votesDown, vote,
                                           std::move(userName), std::move(name), std::move(description),
                                           published, std::move(tags));
    // The constructor starts these three fields at false and zero and takes no arguments for them,
    // so they are filled in afterwards.
    info->favourite = favourite;
    info->comments = comments;
    info->views = views;
    info->SetVersion(version);
    return info;
}

std::unique_ptr<SaveInfo> ReadSaveListEntry(const Json::Value &entry)
{
    const int id = Int(entry, "ID");
    const int createdDate = Int(entry, "Created");
    const int updatedDate = Int(entry, "Updated");
    const int votesUp = Int(entry, "ScoreUp");
    const int votesDown = Int(entry, "ScoreDown");
    std::string userName = Text(entry, "Username");
    std::string name = Text(entry, "Name");
    const int version = Int(entry, "Version");
    const bool published = Bool(entry, "Published");

    auto info = std::make_unique<SaveInfo>(id, createdDate, updatedDate, votesUp, votesDown, std::move(userName),
                                           std::move(name));
    // The short constructor leaves the version at 0 and the save unpublished; without these two
    // calls the entry's own values would be lost.
    info->SetVersion(version);
    info->SetPublished(published);
    return info;
}

std::pair<std::string, int> ReadTagCount(const Json::Value &entry)
{
    std::string tag = Text(entry, "Tag");
    const int count = Int(entry, "Count");
    return {std::move(tag), count};
}

std::list<std::string> ReadTextList(const Json::Value &value)
{
    std::list<std::string> texts;
    for (const Json::Value *element : Elements(value))
        texts.push_back(ReadText(*element));
    return texts;
}

SaveComment ReadComment(const Json::Value &entry)
{
    SaveComment comment;
    // The user ID is read as text and then converted, unlike the save IDs, which are read as
    // integers.
    comment.UserID = StringToInt(Text(entry, "UserID"));
    comment.Username = Text(entry, "Username");
    comment.FormattedUsername = Text(entry, "FormattedUsername");
    // The formatted name is compared, not Username, and it must match exactly. With "mod" in the
    // list, "mod" becomes the prefix followed by "mod", while "Mod" or a name that already starts
    // with an escape stays as it is.
    if (IsSpecialAccount(comment.FormattedUsername))
        comment.FormattedUsername = SpecialAccountPrefix + comment.FormattedUsername;
    comment.Text = Text(entry, "Text");
    return comment;
}

std::vector<SaveComment> ReadCommentPage(const Json::Value &root)
{
    std::vector<SaveComment> page;
    for (const Json::Value *element : Elements(root))
        page.push_back(ReadComment(*element));
    return page;
}

void SetSpecialAccounts(std::vector<std::string> accounts)
{
    // Only comments read after this call follow the new list; those already made keep their
    // formatted names.
    std::lock_guard<std::mutex> lock(specialAccountsMutex);
    specialAccounts = std::move(accounts);
}

std::vector<std::string> GetSpecialAccounts()
{
    // The copy is made before the lock is released, so the caller can use it without locking.
    std::lock_guard<std::mutex> lock(specialAccountsMutex);
    return specialAccounts;
}
}
