// The record of one save or stamp on the local disk: the path it came from, the name
// shown for it, the error met while loading it, and the owned save data and thumbnail.
#pragma once

#include <string>

class GameSave;
class Thumbnail;

class SaveFile
{
public:
    Thumbnail *thumbnail; // owned; null unless set
    GameSave *gameSave;   // owned; null until loaded
    std::string filename;
    std::string displayName;
    std::string loadingError; // empty when none

    // The path is both the file name and the display name.
    explicit SaveFile(const std::string &path);
    // Deep-copies the save data and the thumbnail when the source has them.
    SaveFile(const SaveFile &other);
    SaveFile &operator=(const SaveFile &) = delete;
    virtual ~SaveFile();

    GameSave *GetGameSave() { return gameSave; }
    // Takes ownership; a save held before is not deleted (callers set it on records holding none).
    void SetGameSave(GameSave *save) { gameSave = save; }
    Thumbnail *GetThumbnail() { return thumbnail; }
    // A thumbnail held before is not deleted.
    void SetThumbnail(Thumbnail *newThumbnail) { thumbnail = newThumbnail; }
    std::string GetFilename() { return filename; }
    void SetFilename(const std::string &newFilename) { filename = newFilename; }
    std::string GetDisplayName() { return displayName; }
    void SetDisplayName(const std::string &newDisplayName) { displayName = newDisplayName; }
    std::string GetError() { return loadingError; }
    void SetError(const std::string &error) { loadingError = error; }
};
