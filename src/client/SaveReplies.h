// Readers of the save server's reply documents about saves: one save's information, the
// entries of a save list, the tag cloud and comment pages. The synchronous calls of Client
// and the parsers of the background requests share them. Every reader throws
// ReplyReadError (see ReplyDocument.h) when a member does not read; nothing half-made is
// left behind.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <json/json.h>

#include "client/SaveComment.h"

class SaveInfo;

namespace SaveReplies
{
// The elements of a list member, in order: an array's, and none for a value without
// elements (absent, null, a number, a string, an empty object); a non-empty object throws.
std::vector<const Json::Value *> Elements(const Json::Value &value);
// The save information reply ("ID", "ScoreUp", ... "Tags") as a record without save data.
std::unique_ptr<SaveInfo> ReadSaveInfo(const Json::Value &root);
// One element of a save list's "Saves".
std::unique_ptr<SaveInfo> ReadSaveListEntry(const Json::Value &entry);
// One element of the tag cloud's "Tags": (tag, count).
std::pair<std::string, int> ReadTagCount(const Json::Value &entry);
// A list of texts, in order; an element that is no text throws.
std::list<std::string> ReadTextList(const Json::Value &value);
// One element of a comment page; a formatted name that is one of the special accounts gets
// the colour escape 0x08 "t" in front.
SaveComment ReadComment(const Json::Value &entry);
// A whole comment page (an array; an empty object counts as an empty page).
std::vector<SaveComment> ReadCommentPage(const Json::Value &root);

// The accounts whose names comment lists show in colour: a setting, empty unless set.
void SetSpecialAccounts(std::vector<std::string> accounts);
std::vector<std::string> GetSpecialAccounts();

// The colour escape put in front of a special account's formatted name.
inline const std::string SpecialAccountPrefix = "\x08t";
}
