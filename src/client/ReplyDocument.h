// Reading the save server's reply documents. A member that is absent or null reads as 0,
// empty text or false; a fraction read as an integer is cut toward zero; a number read as
// text gives its decimal form. Text read as an integer or a boolean, an integer outside 32
// bits, an array or object read as text or number, and a member looked up in a root that is
// neither an object nor null all throw ReplyReadError with the JSON library's message.
#pragma once

#include <stdexcept>
#include <string>

#include <json/json.h>

class ReplyReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace ReplyDocument
{
// The reply text as one JSON document; throws ReplyReadError when it is not JSON or nests
// deeper than the reader takes (its own exceptions become that error too).
Json::Value Parse(const char *text);

// The member of an object (or null) root; null when absent.
const Json::Value &Member(const Json::Value &root, const char *name);

int ReadInt(const Json::Value &value);
std::string ReadText(const Json::Value &value);
bool ReadBool(const Json::Value &value);

inline int Int(const Json::Value &root, const char *name) { return ReadInt(Member(root, name)); }
inline std::string Text(const Json::Value &root, const char *name) { return ReadText(Member(root, name)); }
inline bool Bool(const Json::Value &root, const char *name) { return ReadBool(Member(root, name)); }
}
