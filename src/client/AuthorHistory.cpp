// The author history of a save: JSON in memory, the embedded document "authors" in the current
// format. Both directions bound how deep and how wide the nested history of earlier records may
// grow, so that copying works from works cannot make saves grow without limit.
#include <cstdint>

#include "client/GameSave.h"

namespace
{
constexpr int MAX_RECORD_DEPTH = 4; // arrays deeper than this hold save ids only
constexpr int MAX_EXAMINED_ELEMENTS = 50;

// The index of the last object element of an array at this depth that is kept as a record.
int LastKeptRecord(int depth)
{
    return 40 / ((depth + 1) * (depth + 1));
}

void AppendArray(bson_t *document, const char *key, const Json::Value &array, int depth)
{
    bson_t child;
    bson_append_array_begin(document, key, -1, &child);
    std::set<int> saveIds;
    int records = 0;
    for (const Json::Value &element : array)
    {
        if (element.isInt())
            saveIds.insert(element.asInt());
        else if (element.isObject())
        {
            if (depth > MAX_RECORD_DEPTH || records > LastKeptRecord(depth))
                saveIds.merge(GameSave::GetNestedSaveIds(element));
            else
            {
                bson_t part;
                bson_append_document_begin(&child, "part", -1, &part);
                GameSave::JsonToBson(&part, element, depth + 1);
                bson_append_document_end(&child, &part);
            }
            records++;
        }
    }
    for (int id : saveIds)
        bson_append_int32(&child, "saveID", -1, id);
    bson_append_array_end(document, &child);
}

// Appends to out["links"], unless a member of that name already holds something else.
void AppendLink(Json::Value &out, Json::Value value)
{
    if (out.isMember("links") && !out["links"].isNull() && !out["links"].isArray())
        return;
    out["links"].append(std::move(value));
}

void ReadArray(bson_iter_t *array, Json::Value &out, int depth)
{
    bson_iter_t element;
    if (!bson_iter_recurse(array, &element))
        GameSave::HandleBsonError();
    int examined = 0;
    int records = 0;
    while (bson_iter_next(&element))
    {
        const std::string key = bson_iter_key(&element);
        if (key == "part" && BSON_ITER_HOLDS_DOCUMENT(&element))
        {
            Json::Value record;
            GameSave::BsonToJson(&element, record, depth + 1);
            AppendLink(out, std::move(record));
            records++;
        }
        else if (key == "saveID" && BSON_ITER_HOLDS_INT32(&element))
            AppendLink(out, Json::Value(bson_iter_int32(&element)));
        examined++;
        if (records > LastKeptRecord(depth) || examined > MAX_EXAMINED_ELEMENTS)
            return;
    }
    if (element.err_off)
        GameSave::HandleBsonError();
}
} // namespace

void GameSave::JsonToBson(bson_t *document, const Json::Value &object, int depth)
{
    if (!object.isObject())
        return;
    for (auto member = object.begin(); member != object.end(); ++member)
    {
        const std::string key = member.name();
        const Json::Value &value = *member;
        switch (value.type())
        {
        case Json::stringValue:
        {
            const std::string text = value.asString();
            bson_append_utf8(document, key.c_str(), -1, text.data(), static_cast<int>(text.size()));
            break;
        }
        case Json::booleanValue:
            bson_append_bool(document, key.c_str(), -1, value.asBool());
            break;
        case Json::intValue:
            // Out-of-range values keep their low 32 bits; the history holds none.
            bson_append_int32(document, key.c_str(), -1, static_cast<std::int32_t>(value.asInt64()));
            break;
        case Json::uintValue:
            bson_append_int64(document, key.c_str(), -1, static_cast<std::int64_t>(value.asUInt64()));
            break;
        case Json::arrayValue:
            AppendArray(document, key.c_str(), value, depth);
            break;
        default: // null, real numbers and objects are not kept
            break;
        }
    }
}

void GameSave::BsonToJson(bson_iter_t *document, Json::Value &out, int depth)
{
    bson_iter_t member;
    if (!bson_iter_recurse(document, &member))
        HandleBsonError();
    while (bson_iter_next(&member))
    {
        const char *key = bson_iter_key(&member);
        switch (bson_iter_type(&member))
        {
        case BSON_TYPE_UTF8:
        {
            std::uint32_t length = 0;
            const char *text = bson_iter_utf8(&member, &length);
            out[key] = std::string(text, length);
            break;
        }
        case BSON_TYPE_BOOL:
            out[key] = bson_iter_bool(&member) ? 1 : 0;
            break;
        case BSON_TYPE_INT32:
            out[key] = bson_iter_int32(&member);
            break;
        case BSON_TYPE_INT64:
            out[key] = static_cast<Json::UInt64>(bson_iter_int64(&member));
            break;
        case BSON_TYPE_ARRAY:
            // Whatever its key, an array's records and ids join the member "links".
            if (depth <= MAX_RECORD_DEPTH)
                ReadArray(&member, out, depth);
            break;
        default:
            break;
        }
    }
    if (member.err_off)
        HandleBsonError();
}

std::set<int> GameSave::GetNestedSaveIds(const Json::Value &object)
{
    std::set<int> saveIds;
    if (!object.isObject())
        return saveIds;
    for (auto member = object.begin(); member != object.end(); ++member)
    {
        if (member.name() == "id" && member->isInt())
            saveIds.insert(member->asInt());
        else if (member->isArray())
            for (const Json::Value &element : *member)
            {
                if (element.isInt())
                    saveIds.insert(element.asInt());
                else if (element.isObject())
                    saveIds.merge(GetNestedSaveIds(element));
            }
    }
    return saveIds;
}
