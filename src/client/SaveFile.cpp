/*
 * Builds, deep-copies and frees the record of a local save. A copy gets its own save data and
 * thumbnail, because each record's destructor deletes the ones it holds.
 */
#include "client/SaveFile.h"

#include "client/GameSave.h"
#include "client/Thumbnail.h"

SaveFile::SaveFile(const std::string &path)
    : thumbnail(nullptr), gameSave(nullptr), filename(path), displayName(path), loadingError()
{
}

SaveFile::SaveFile(const SaveFile &other)
    : thumbnail(other.thumbnail ? new Thumbnail(*other.thumbnail) : nullptr),
      gameSave(other.gameSave ? new GameSave(*other.gameSave) : nullptr), filename(other.filename),
      displayName(other.displayName), loadingError(other.loadingError)
{
}

SaveFile::~SaveFile()
{
    delete gameSave;
    delete thumbnail;
}
