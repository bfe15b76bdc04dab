/*
 * Turns reply text into a JSON tree and reads typed values out of it, so that callers meet a
 * single error type, ReplyReadError. Parse builds the tree, Member picks a value from it by
 * reference, and the Read functions convert that value. Each of these conversions first rejects
 * the kinds it will not take, then lets the library convert the rest under Guarded, which
 * translates the library's exceptions.
 */
#include "client/ReplyDocument.h"

#include <cstring>
#include <memory>

namespace
{
template <typename Read> auto Guarded(Read read) -> decltype(read())
{
    try
    {
        return read();
    }
    catch (const Json::Exception &error)
    {
        throw ReplyReadError(error.what());
    }
}

bool IsContainer(const Json::Value &value)
{
    return value.isArray() || value.isObject();
}
}

namespace ReplyDocument
{
Json::Value Parse(const char *text)
{
    if (!text)
        throw ReplyReadError("reader error: no reply");
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    bool parsed = false;
    try
    {
        parsed = reader->parse(text, text + std::strlen(text), &root, &errors);
    }
    catch (const Json::Exception &error)
    {
        // The reader throws instead of reporting for some faults, such as nesting past its
        // depth limit; a reply that does is as unreadable as any other.
        throw ReplyReadError(std::string("reader error: ") + error.what());
    }
    if (!parsed)
        throw ReplyReadError("reader error: " + errors);
    return root;
}

const Json::Value &Member(const Json::Value &root, const char *name)
{
    if (!root.isNull() && !root.isObject())
        throw ReplyReadError(std::string("member \"") + name + "\" looked up in a value that is no object");
    // The lambda spells out its reference return type because a deduced one would copy the value
    // and leave Member returning a dangling reference. A member that is found lies inside root, so
    // root must outlive the result.
    return Guarded([&]() -> const Json::Value & { return root[name]; });
}

int ReadInt(const Json::Value &value)
{
    if (value.isString() || IsContainer(value))
        throw ReplyReadError("value is not convertible to Int");
    if (value.isBool())
        return value.asBool() ? 1 : 0;
    return Guarded([&] { return value.asInt(); });
}

std::string ReadText(const Json::Value &value)
{
    if (IsContainer(value))
        throw ReplyReadError("value is not convertible to string");
    // A whole number is printed from its integer form, so 5.0 gives "5"; values above the signed
    // 64-bit range go through asUInt64.
    if (value.isIntegral() && !value.isBool())
        return value.isInt64() ? std::to_string(value.asInt64()) : std::to_string(value.asUInt64());
    return Guarded([&] { return value.asString(); });
}

bool ReadBool(const Json::Value &value)
{
    if (value.isString() || IsContainer(value))
        throw ReplyReadError("value is not convertible to bool");
    return Guarded([&] { return value.asBool(); });
}
}
