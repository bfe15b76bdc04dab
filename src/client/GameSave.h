// The in-memory save: a rectangle of the simulation in cells of 4 by 4 pixels, with its particles,
// maps, options, signs, palette and author history. A save made from bytes can be collapsed to
// those bytes and its small metadata, and expanded again by reading the bytes once more.
#pragma once

#include <bson/bson.h>
#include <json/json.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/ParseException.h"
#include "common/Matrix2.h"
#include "simulation/Particle.h"
#include "simulation/Sign.h"

// A map of blockHeight rows of blockWidth cells, indexed [y][x]; each row is its own array.
template <typename T> using CellMap = std::unique_ptr<std::unique_ptr<T[]>[]>;

// A zero-filled map of that many rows of width cells.
template <typename T> CellMap<T> AllocateCellMap(int width, int height)
{
    CellMap<T> map(new std::unique_ptr<T[]>[height]);
    for (int y = 0; y < height; y++)
        map[y] = std::make_unique<T[]>(width);
    return map;
}

class GameSave
{
public:
    int blockWidth = 0;
    int blockHeight = 0;
    bool fromNewerVersion = false;
    bool hasAmbientHeat = false;
    int particlesCount = 0;
    std::unique_ptr<Particle[]> particles; // NPART records while expanded
    CellMap<unsigned char> blockMap;
    CellMap<float> fanVelocityX;
    CellMap<float> fanVelocityY;
    CellMap<float> pressure;
    CellMap<float> velocityX;
    CellMap<float> velocityY;
    CellMap<float> ambientHeat;
    bool waterEEnabled = false;
    bool legacyEnable = false;
    bool gravityEnable = false;
    bool aheatEnable = false;
    bool paused = false;
    int gravityMode = 0;
    int airMode = 0;
    int edgeMode = 0;
    std::vector<Sign> signs;
    std::vector<std::pair<std::string, int>> palette;
    Json::Value authors;
    bool expanded = false;
    bool hasSourceData = false;
    std::vector<char> sourceData;

    // An empty, expanded save of that many cells.
    GameSave(int blockWidth, int blockHeight);
    // A save read from bytes, validated and left collapsed. Throws ParseException.
    explicit GameSave(std::vector<unsigned char> data);
    explicit GameSave(const std::vector<char> &data);
    // A save read from bytes and left expanded. Throws ParseException.
    GameSave(const char *data, int length);
    GameSave(const GameSave &other);
    GameSave &operator=(const GameSave &) = delete;
    ~GameSave();

    // Chooses the format by the first bytes and fills this save. Throws ParseException.
    void Read(const char *data, int length);
    // The save in the current format; empty when writing failed.
    std::vector<char> Serialise();
    // A new[] buffer holding the save in the current format, its size stored in length; null on failure.
    char *SerialiseCurrent(int &length);
    char *Serialise(int &length) { return SerialiseCurrent(length); }
    // Turns, flips and moves the content by m and translate (pixels) and fits the area to the
    // result, at most the whole simulation area; what falls outside is dropped. Expands the save
    // first (which may throw ParseException) and leaves it expanded.
    void Transform(Matrix2 m, Vector2 translate);

    bool Collapsed() const { return !expanded; }
    void Collapse();
    // Reads the source bytes again. On failure the save is left collapsed as it was, and the
    // ParseException passes on.
    void Expand();

    void AllocateData(int blockWidth, int blockHeight);
    void FreeData();

    // The current format (magic "KVS1").
    void ReadCurrent(const char *data, int length);
    // The two legacy formats (magics "fuC" and "KVv").
    void ReadLegacy(const char *data, int length);

    // Every malformation the BSON library reports while reading ends here.
    [[noreturn]] static void HandleBsonError();
    static void CheckBsonFieldBinary(const bson_iter_t &element, const char *key, const unsigned char **data,
                                     unsigned *length);
    static void CheckBsonFieldBool(const bson_iter_t &element, const char *key, bool *value);
    static void CheckBsonFieldInt(const bson_iter_t &element, const char *key, int *value);

    // The author history: JSON in memory, an embedded document in the save.
    static void JsonToBson(bson_t *document, const Json::Value &object, int depth);
    static void BsonToJson(bson_iter_t *document, Json::Value &out, int depth);
    static std::set<int> GetNestedSaveIds(const Json::Value &object);

private:
    GameSave() = default;
    void ResetOptions();
    // Resets the options, marks the save expanded and reads the source bytes; on failure frees
    // what was filled and clears expanded before the exception passes on.
    void ExpandSource();
    void CopyArraysFrom(const GameSave &other);
};
